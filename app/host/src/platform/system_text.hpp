// Operating-system failures in words a pupil reads: the Romanian text for an error number, so
// messages such as "{path}: {reason}" never show the system's English.
#pragma once
#include <filesystem>
#include <string>

namespace kovra {

// What went wrong, in Romanian, for an errno value (the number is kept for rare ones).
std::string systemErrorText(int error);

// A path as UTF-8 text for messages; bytes that are not UTF-8 become U+FFFD.
std::string displayPath(const std::filesystem::path& path);

// "{path}: {reason}", the form of every file failure the page shows.
std::string fileError(const std::filesystem::path& path, const std::string& reason);

}  // namespace kovra
