// A small UTF-8 decoder for validation, trimming and the key check; no locale is involved.
#include "ai/unicode_text.hpp"

#include <cstdint>
#include <optional>

namespace kovra {

namespace {

struct Decoded {
  char32_t code;
  std::size_t length;
};

// Decodes one code point at `pos`; none when the bytes there are not well-formed UTF-8.
std::optional<Decoded> decodeAt(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[pos + i]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return Decoded{lead, 1};
  std::size_t length;
  char32_t code;
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, minimum = 0x10000;
  } else {
    return std::nullopt;
  }
  if (pos + length > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return std::nullopt;
  }
  return Decoded{code, length};
}

bool isWhitespace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

bool isControl(char32_t c) {
  return c <= 0x1F || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

bool isValidUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const auto decoded = decodeAt(text, pos);
    if (!decoded) return false;
    pos += decoded->length;
  }
  return true;
}

std::string trimWhitespace(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const auto decoded = decodeAt(text, begin);
    if (!decoded || !isWhitespace(decoded->code)) break;
    begin += decoded->length;
  }
  // The end of the text that is not trailing whitespace, found by walking forward once.
  std::size_t end = begin;
  for (std::size_t pos = begin; pos < text.size();) {
    const auto decoded = decodeAt(text, pos);
    const std::size_t length = decoded ? decoded->length : 1;
    if (!decoded || !isWhitespace(decoded->code)) end = pos + length;
    pos += length;
  }
  return std::string(text.substr(begin, end - begin));
}

bool hasWhitespaceOrControl(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const auto decoded = decodeAt(text, pos);
    if (!decoded) {
      ++pos;
      continue;
    }
    if (isWhitespace(decoded->code) || isControl(decoded->code)) return true;
    pos += decoded->length;
  }
  return false;
}

}  // namespace kovra
