// The keys of the two AI services and the keys file `.env` in the data directory.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "lib/outcome.hpp"

namespace kovra {

inline constexpr std::string_view kGeminiKeyName = "GEMINI_API_KEY";
inline constexpr std::string_view kGroqKeyName = "GROQ_API_KEY";

// The keys file inside the data directory.
std::filesystem::path keysFilePath(const std::filesystem::path& dataDir);

// The key from the environment (trimmed, when not blank), else the last non-empty value in the
// keys file, else none. Never fails: every problem reads as an absent key. Read afresh on every
// call so a key written a moment ago counts from the next request on.
std::optional<std::string> lookupKey(const std::filesystem::path& dataDir, std::string_view name);

// Stores the key in the keys file, on every line that named it before or on a new last line,
// keeping the other lines byte for byte (even lines that are not UTF-8). A file that exists but
// cannot be read is not replaced. Failures are Romanian texts for the pupil.
// `beforeRename` is for tests only (see replaceFilePrivately).
Status writeKey(const std::filesystem::path& dataDir, std::string_view name, std::string_view value,
                const std::function<void()>& beforeRename = {});

}  // namespace kovra
