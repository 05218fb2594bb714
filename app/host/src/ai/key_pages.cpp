#include "ai/key_pages.hpp"

namespace kovra {

std::optional<std::string> keyPageAddress(std::string_view serviciu) {
  if (serviciu == "gemini") return "https://aistudio.google.com/apikey";
  if (serviciu == "groq") return "https://console.groq.com/keys";
  return std::nullopt;
}

}  // namespace kovra
