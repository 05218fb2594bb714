#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace kovra {

// A whole file's bytes, or the reason it could not be read (the operating system's text).
struct FileRead {
  std::string bytes;
  std::optional<std::string> failure;
};

// Reads every byte of a file. A folder in the file's place is a failure, not an empty file.
FileRead readFileBytes(const std::filesystem::path& file);

// Like readFileBytes, and the bytes must also be valid UTF-8 text.
FileRead readTextFile(const std::filesystem::path& file);

// A path as UTF-8 text for messages; bytes that are not UTF-8 become U+FFFD.
std::string displayPath(const std::filesystem::path& path);

// The failure text for a content file or folder: "{path}: {reason}".
std::string contentFileError(const std::filesystem::path& path, const std::string& reason);

}  // namespace kovra
