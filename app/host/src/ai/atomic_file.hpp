#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kovra {

// Replaces `file` with `bytes` so that a reader (or a crash) only ever sees the old content or
// the new one: the bytes go to a temporary file in the same folder, created readable by the
// owner only, flushed to disk and then renamed over `file`. The result is mode 0600 whatever
// the rights of the file it replaced. Returns "{path}: {system text}" on failure, leaving
// `file` untouched and removing the temporary file.
//
// `beforeRename` runs after the flush and before the rename; a test may throw from it to stand
// for an interruption at the worst moment.
std::optional<std::string> writeFilePrivately(const std::filesystem::path& file,
                                              std::string_view bytes,
                                              const std::function<void()>& beforeRename = {});

}  // namespace kovra
