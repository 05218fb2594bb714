// The board transcription request and its relay to Gemini.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "ai/ai_services.hpp"
#include "lib/json.hpp"
#include "lib/outcome.hpp"

namespace kovra {

// The Gemini request that turns a handwritten board (Base64 PNG, data-URL prefixes allowed)
// into text. The image is passed on as it is, never decoded.
Json transcriptionBody(std::string_view png);

// Transcribes the board with Gemini (the only service that reads images here).
Outcome transcribeBoard(const AiServices& services, const std::filesystem::path& dataDir,
                        std::string_view png);

}  // namespace kovra
