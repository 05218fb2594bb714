// Replacing a small private file (the keys file) so that a reader, or a crash, only ever sees
// the old content or the new one.
#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

#include "lib/outcome.hpp"

namespace kovra {

// Writes `bytes` to a temporary file beside `file`, readable by the owner only, flushes it and
// renames it over `file`. The result is mode 0600 whatever the rights of the file it replaced.
// On failure `file` is untouched, the temporary file is removed, and the text is
// "{path}: {reason}".
//
// `beforeRename` runs after the flush and before the rename; a test may throw from it to stand
// for an interruption at the worst moment.
Status replaceFilePrivately(const std::filesystem::path& file, std::string_view bytes,
                            const std::function<void()>& beforeRename = {});

// Removes the temporary files replaceFilePrivately left beside `file` when the process was
// killed half-way. Nothing else in the folder is touched.
void removeStaleTemporaries(const std::filesystem::path& file);

}  // namespace kovra
