// The Groq chat-completions exchange: one POST per model until one answers with text.
#include "ai/groq_relay.hpp"

#include "ai/http_client.hpp"
#include "ai/service_exchange.hpp"

namespace kovra {

namespace {

std::optional<std::string> answerText(const Json& reply) {
  if (!reply.is_object() || !reply.contains("choices")) return std::nullopt;
  const Json& choices = reply["choices"];
  if (!choices.is_array() || choices.empty() || !choices[0].is_object()) return std::nullopt;
  const Json& message = choices[0].value("message", Json());
  if (!message.is_object() || !message.contains("content") || !message["content"].is_string()) {
    return std::nullopt;
  }
  return nonBlank(message["content"].get_ref<const std::string&>());
}

}  // namespace

std::optional<std::string> generateWithGroq(const ServiceEndpoint& groq, const std::string& key,
                                            const Json& messages, std::uint32_t maxTokens) {
  return firstAnswer(
      kGroqModels,
      [&](std::string_view model) {
        const Json body = {
            {"model", model},
            {"messages", messages},
            {"temperature", 0.3},
            {"max_completion_tokens", maxTokens},
        };
        return HttpPost{
            .url = groq.baseUrl + "/openai/v1/chat/completions",
            .headers = {"Authorization: Bearer " + key, "User-Agent: kovra-app"},
            .body = requestBody(body),
            .connectTimeout = groq.connectTimeout,
            .totalTimeout = groq.requestTimeout,
        };
      },
      answerText);
}

}  // namespace kovra
