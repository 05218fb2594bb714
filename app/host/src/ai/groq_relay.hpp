// Groq's models in order of preference and the exchange that tries them.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ai/ai_services.hpp"
#include "lib/json.hpp"

namespace kovra {

// Tried in this order; the first that answers with text wins.
inline constexpr std::array<std::string_view, 2> kGroqModels = {"openai/gpt-oss-120b",
                                                                "qwen/qwen3.8-27b"};

// Sends the chat `messages` (an array of {role, content}) to each Groq model in turn and
// returns the first non-blank answer, trimmed; none when every model failed.
std::optional<std::string> generateWithGroq(const ServiceEndpoint& groq, const std::string& key,
                                            const Json& messages, std::uint32_t maxTokens);

}  // namespace kovra
