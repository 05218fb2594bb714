// UTF-8 checks and Unicode-aware trimming shared by the keys file and the AI relays.
#pragma once
#include <string>
#include <string_view>

namespace kovra {

// Small UTF-8 helpers for key values and service answers, which must treat every Unicode
// space (no-break space, ideographic space, …) as whitespace, not only ASCII blanks.

bool isValidUtf8(std::string_view text);

// Removes leading and trailing Unicode whitespace. Invalid UTF-8 is left as it is.
std::string trimWhitespace(std::string_view text);

// True when the text holds a Unicode whitespace or a control character (C0, DEL, C1).
bool hasWhitespaceOrControl(std::string_view text);

}  // namespace kovra
