#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace kovra {

class Host;

// The full path of the file written, or the failure text shown to the pupil.
using SavedFile = std::variant<std::filesystem::path, std::string>;

// Writes `bytes` into a new file of `folder` (created if missing) named "{stem}{ext}", or
// "{stem} (2){ext}", "{stem} (3){ext}", … when that name is taken by anything. Each candidate
// is created exclusively, so nothing that exists, or appears meanwhile, is ever overwritten.
SavedFile saveNewFile(const std::filesystem::path& folder, std::string_view stem,
                      std::string_view ext, std::string_view bytes);

// saveNewFile into the user's Downloads folder.
SavedFile saveNewDownload(const Host& host, std::string_view stem, std::string_view ext,
                          std::string_view bytes);

}  // namespace kovra
