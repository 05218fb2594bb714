// Encoding in one pass into a preallocated buffer; decoding that accepts only the canonical form.
#include "lib/base64.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kovra {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> decodeTable() {
  std::array<int, 256> table{};
  table.fill(-1);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  }
  return table;
}

Failure invalidSymbol(unsigned char symbol, std::size_t offset) {
  return {"caracterul cu codul " + std::to_string(symbol) + " de la poziția " +
          std::to_string(offset) + " nu face parte din Base64"};
}

}  // namespace

std::string base64Encode(std::string_view bytes, std::string_view prefix) {
  std::string text(prefix.size() + (bytes.size() + 2) / 3 * 4, '=');
  prefix.copy(text.data(), prefix.size());
  char* out = text.data() + prefix.size();
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      group = (group << 8) | (k < count ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    }
    // A group of n bytes gives n + 1 symbols; the rest of the four stay "=".
    for (std::size_t k = 0; k <= count; ++k) out[k] = kAlphabet[(group >> (18 - 6 * k)) & 0x3F];
    out += 4;
  }
  return text;
}

std::string_view withoutPngDataUrlPrefix(std::string_view text) {
  constexpr std::string_view kPrefix = "data:image/png;base64,";
  while (text.starts_with(kPrefix)) text.remove_prefix(kPrefix.size());
  return text;
}

Result<std::string> base64Decode(std::string_view text) {
  static constexpr auto kTable = decodeTable();
  if (text.size() % 4 != 0) {
    return Failure{"lungimea " + std::to_string(text.size()) +
                   " nu este multiplu de 4 (lipsesc caracterele „=” de la sfârșit)"};
  }
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    std::size_t padding = 0;
    if (last) {
      while (padding < 2 && text[i + 3 - padding] == '=') ++padding;
    }
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const auto symbol = static_cast<unsigned char>(text[i + k]);
      if (k >= 4 - padding) {
        group <<= 6;
        continue;
      }
      const int value = kTable[symbol];
      if (value < 0) {
        if (symbol == '=') {
          return Failure{"„=” nepermis la poziția " + std::to_string(i + k)};
        }
        return invalidSymbol(symbol, i + k);
      }
      group = (group << 6) | static_cast<std::uint32_t>(value);
    }
    // Bits a padded group does not use must be zero, or two spellings would give one result.
    const std::uint32_t unused = padding == 2 ? 0xFFFFu : padding == 1 ? 0xFFu : 0u;
    if (group & unused) {
      const std::size_t at = i + 3 - padding;
      return Failure{"ultimul caracter dinainte de „=”, de la poziția " + std::to_string(at) +
                     ", nu este în forma canonică"};
    }
    for (std::size_t k = 0; k < 3 - padding; ++k) {
      bytes += static_cast<char>((group >> (16 - 8 * k)) & 0xFF);
    }
  }
  return bytes;
}

}  // namespace kovra
