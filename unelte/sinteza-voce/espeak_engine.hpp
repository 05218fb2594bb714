// The espeak-ng speech engine with its Romanian voice (Debian's espeak-ng-data).
#pragma once

#include <memory>

#include "speech_engine.hpp"

namespace kovra::voce {

/// Opens espeak-ng in synchronous mode with the voice `voice` ("ro") at `wordsPerMinute`.
/// espeak-ng keeps global state, so only one engine may exist at a time.
std::unique_ptr<SpeechEngine> openEspeak(const char* voice, int wordsPerMinute);

}  // namespace kovra::voce
