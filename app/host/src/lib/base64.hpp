// Base64 as the bridge carries binary data (images, recordings, board drawings): the standard
// padded form, and the "data:" URL prefix the page may put in front of a PNG.
#pragma once
#include <string>
#include <string_view>

#include "lib/outcome.hpp"

namespace kovra {

// Standard alphabet with "=" padding, no line breaks, after `prefix` (so a large "data:" URL
// is built in one buffer).
std::string base64Encode(std::string_view bytes, std::string_view prefix = {});

// Strict decoding of the same form: only the standard alphabet, the length a multiple of
// four, padding only at the end and unused bits zero (so every input has one canonical
// spelling). Returns the bytes, or a message saying what is wrong and where.
Result<std::string> base64Decode(std::string_view text);

// The text after every leading "data:image/png;base64," (the page may send a drawing either as
// a data URL or as bare Base64).
std::string_view withoutPngDataUrlPrefix(std::string_view text);

}  // namespace kovra
