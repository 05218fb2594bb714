// Files the pupil takes away (board images, progress exports) go into the Downloads folder
// under a new name; this is the one way the commands write there.
#pragma once
#include <filesystem>
#include <string_view>

#include "lib/outcome.hpp"
#include "platform/new_file.hpp"

namespace kovra {

class Host;

// saveAsNewFile into the user's Downloads folder: "{stem}{ext}", or "{stem} (n){ext}" for the
// first free n from 2 on, holding what `writer` wrote, complete or not at all. Returns the
// full path of the new file, or the failure text for the pupil.
Result<std::filesystem::path> saveNewDownload(const Host& host, std::string_view stem,
                                              std::string_view ext, const FileWriter& writer);

// A writer of bytes already in memory.
FileWriter bytesWriter(std::string_view bytes);

}  // namespace kovra
