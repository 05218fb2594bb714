// Writing JSON text piece by piece, for replies and documents too long to build as a JSON value.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace kovra {

// Appends `text` as a JSON string exactly as the JSON writer would (UTF-8 kept, invalid UTF-8
// as U+FFFD); plain ASCII, the common case, is copied without the writer.
void appendJsonString(std::string& out, std::string_view text);

void appendInteger(std::string& out, std::int64_t value);

}  // namespace kovra
