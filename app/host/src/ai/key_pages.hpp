// `pagina_cheie`'s lookup: which web page gives a key for which service.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kovra {

// The provider's API-key web page for "gemini" or "groq" (exact, lower case); none otherwise.
std::optional<std::string> keyPageAddress(std::string_view serviciu);

}  // namespace kovra
