// The Gemini `generateContent` exchange: one POST per model until one answers with text.
#include "ai/gemini_relay.hpp"

#include "ai/http_client.hpp"
#include "ai/service_exchange.hpp"

namespace kovra {

namespace {

std::optional<std::string> answerText(const Json& reply) {
  if (!reply.is_object() || !reply.contains("candidates")) return std::nullopt;
  const Json& candidates = reply["candidates"];
  if (!candidates.is_array() || candidates.empty() || !candidates[0].is_object()) {
    return std::nullopt;
  }
  const Json& content = candidates[0].value("content", Json());
  if (!content.is_object() || !content.contains("parts") || !content["parts"].is_array()) {
    return std::nullopt;
  }
  std::string joined;
  for (const Json& part : content["parts"]) {
    if (part.is_object() && part.contains("text") && part["text"].is_string()) {
      joined += part["text"].get_ref<const std::string&>();
    }
  }
  return nonBlank(joined);
}

}  // namespace

std::optional<std::string> generateWithGemini(const ServiceEndpoint& gemini, const std::string& key,
                                              const Json& body) {
  const std::string payload = requestBody(body);
  return firstAnswer(
      kGeminiModels,
      [&](std::string_view model) {
        return HttpPost{
            .url = gemini.baseUrl + "/v1beta/models/" + std::string(model) + ":generateContent",
            .headers = {"x-goog-api-key: " + key},
            .body = payload,
            .connectTimeout = gemini.connectTimeout,
            .totalTimeout = gemini.requestTimeout,
        };
      },
      answerText);
}

}  // namespace kovra
