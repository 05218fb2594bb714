// Creating a file that must never replace anything: the Downloads exports. The content is
// written under a temporary name first and gets its final name only once complete, so a crash
// or a failed write never leaves a truncated file that looks like the real thing.
#pragma once
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "lib/outcome.hpp"

namespace kovra {

// Where a writer puts the file's bytes, piece by piece.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  // Throws WriteFailure when the system refuses the bytes (disk full, device gone, …).
  virtual void write(std::string_view bytes) = 0;
};

class WriteFailure : public std::runtime_error {
 public:
  explicit WriteFailure(int error);
  int error() const { return error_; }

 private:
  int error_;
};

// Produces the whole content. Anything it throws abandons the file; a std::exception's text
// becomes the failure text.
using FileWriter = std::function<void(OutputFile& out)>;

// Creates `folder` with its missing parents, then a new file in it holding what `writer`
// wrote, named "{stem}{ext}" or, when that name is taken by anything, the first free
// "{stem} (2){ext}", "{stem} (3){ext}", … An existing entry is never overwritten, not even one
// that appears while the content is being written. On any failure no file is left behind,
// under the final name or the temporary one. Returns the full path of the new file.
Result<std::filesystem::path> saveAsNewFile(const std::filesystem::path& folder,
                                            std::string_view stem, std::string_view ext,
                                            const FileWriter& writer);

}  // namespace kovra
