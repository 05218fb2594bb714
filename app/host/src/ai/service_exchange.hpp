// The model-by-model exchange both relays share, independent of either service's format.
#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ai/http_client.hpp"
#include "lib/json.hpp"

namespace kovra {

// The JSON text of a request body. Text that is not valid UTF-8 is replaced, not thrown on.
std::string requestBody(const Json& body);

// The parsed body of an exchange that succeeded with a 2xx status; none for anything else,
// which the relays treat as that model's failure.
std::optional<Json> successfulJson(const std::optional<HttpReply>& reply);

// The text trimmed of whitespace, or none when nothing is left: a blank answer is a failure.
std::optional<std::string> nonBlank(const std::string& text);

// Posts the request built for each model in turn and returns the first answer `answerText`
// finds in a successful reply. Why a model failed is not kept: the caller only moves on.
std::optional<std::string> firstAnswer(
    std::span<const std::string_view> models,
    const std::function<HttpPost(std::string_view model)>& requestFor,
    const std::function<std::optional<std::string>(const Json& reply)>& answerText);

}  // namespace kovra
