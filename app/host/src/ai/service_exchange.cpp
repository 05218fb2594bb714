// What both relays share: the request body, reading a successful reply, trying models in turn.
#include "ai/service_exchange.hpp"

#include "ai/unicode_text.hpp"

namespace kovra {

std::string requestBody(const Json& body) {
  return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> successfulJson(const std::optional<HttpReply>& reply) {
  if (!reply || reply->status < 200 || reply->status > 299) return std::nullopt;
  Json parsed = Json::parse(reply->body, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

std::optional<std::string> nonBlank(const std::string& text) {
  std::string trimmed = trimWhitespace(text);
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

std::optional<std::string> firstAnswer(
    std::span<const std::string_view> models,
    const std::function<HttpPost(std::string_view model)>& requestFor,
    const std::function<std::optional<std::string>(const Json& reply)>& answerText) {
  for (const std::string_view model : models) {
    if (const auto reply = successfulJson(postJson(requestFor(model)))) {
      if (auto text = answerText(*reply)) return text;
    }
  }
  return std::nullopt;
}

}  // namespace kovra
