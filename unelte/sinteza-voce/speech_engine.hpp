// The speech engine seen by the voice tool: text in, 16-bit mono samples and word starts out.
// One implementation speaks with espeak-ng; a better voice can be plugged in behind this
// interface without touching the encoder or the timing code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kovra::voce {

/// A word the engine started to speak: `pozitie` is the index (in Unicode code points) of a
/// character of that word in the text given to `speak`; `esantion` the first sample of it.
struct WordStart {
  std::size_t pozitie = 0;
  std::size_t esantion = 0;
};

struct Speech {
  int frecventa = 0;  // samples per second
  std::vector<std::int16_t> esantioane;
  std::vector<WordStart> cuvinte;
};

class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  /// Speaks one paragraph of UTF-8 text. Throws std::runtime_error with a Romanian message when
  /// the engine fails.
  virtual Speech speak(std::string_view text) = 0;
};

}  // namespace kovra::voce
