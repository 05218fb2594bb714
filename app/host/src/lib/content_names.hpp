// What a name from the page may be, and what it becomes as a file name.
#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "lib/outcome.hpp"

namespace kovra {

// Names the page sends for content files are single file or folder names, never paths.
// Fails with the text for the first refused name (empty, "/", "\" or ".." anywhere).
Status checkNames(std::initializer_list<std::string_view> names);

// A copy with A-Z turned into a-z and every other byte kept (file-name extensions).
std::string asciiLowercase(std::string_view text);

// The media type of an image by the text after its last "." (the whole name without a dot),
// compared in ASCII lower case; nullopt when the type is not one we serve.
std::optional<std::string> imageMediaType(std::string_view name);

// A file stem from any text: Unicode letters, numbers and "_" stay, everything else becomes
// "-"; an empty text gives "tabla".
std::string sanitizeFileStem(std::string_view name);

}  // namespace kovra
