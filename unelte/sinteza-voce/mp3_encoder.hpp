// MP3 encoding with LAME, with the encoder's header tag (the LAME tag records the encoder delay
// and padding, so decoders that honour it give back exactly the samples that were encoded).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace kovra::voce {

struct EncodedAudio {
  /// Samples a decoder that ignores the LAME tag puts before the first encoded sample: the
  /// encoder's own delay plus the 529-sample delay of the MP3 decoder.
  int intarziere = 0;
  std::size_t esantioane = 0;  // samples encoded
};

/// Writes `samples` (mono, 16 bit, `frequency` Hz) as a constant-rate MP3 to `path`.
/// Throws std::runtime_error with a Romanian message on failure; a half-written file is removed.
EncodedAudio writeMp3(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
                      int frequency);

}  // namespace kovra::voce
