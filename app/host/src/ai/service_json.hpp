#pragma once
#include <optional>
#include <string>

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

}  // namespace kovra
