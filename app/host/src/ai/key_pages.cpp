// The two key pages by service name, from the application's identity.
#include "ai/key_pages.hpp"

#include "lib/app_identity.hpp"

namespace kovra {

std::optional<std::string> keyPageAddress(std::string_view serviciu) {
  if (serviciu == "gemini") return kKeyPageGemini;
  if (serviciu == "groq") return kKeyPageGroq;
  return std::nullopt;
}

}  // namespace kovra
