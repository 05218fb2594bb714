// Gemini's models in order of preference and the exchange that tries them.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ai/ai_services.hpp"
#include "lib/json.hpp"

namespace kovra {

// Tried in this order; the first that answers with text wins.
inline constexpr std::array<std::string_view, 4> kGeminiModels = {
    "gemini-3.5-flash", "gemini-flash-latest", "gemini-flash-lite-latest", "gemini-2.5-flash"};

// Posts `body` to each Gemini model in turn and returns the first non-blank answer (the texts
// of the first candidate's parts, joined as they are, then trimmed); none when every model
// failed. Failures are not reported: the caller has its own message for the pupil.
std::optional<std::string> generateWithGemini(const ServiceEndpoint& gemini, const std::string& key,
                                              const Json& body);

}  // namespace kovra
