#pragma once
#include <string>
#include <string_view>
#include <variant>

namespace kovra {

// Standard alphabet with "=" padding, no line breaks, after `prefix` (so a large "data:" URL
// is built in one buffer).
std::string base64Encode(std::string_view bytes, std::string_view prefix = {});

// Strict decoding of the same form: only the standard alphabet, the length a multiple of
// four, padding only at the end and unused bits zero (so every input has one canonical
// spelling). Returns the bytes, or a message saying what is wrong and where.
struct Base64Error {
  std::string message;
};
std::variant<std::string, Base64Error> base64Decode(std::string_view text);

}  // namespace kovra
