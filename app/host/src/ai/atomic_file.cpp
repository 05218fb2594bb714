#include "ai/atomic_file.hpp"
#include "lib/fd_write.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace kovra {

namespace {

std::string systemError(const std::filesystem::path& path, int error) {
  return path.string() + ": " + std::strerror(error);
}

// Owns the temporary file: closes it and removes it unless it was renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& pattern) {
    const std::string text = pattern.string();
    name_.assign(text.c_str(), text.c_str() + text.size() + 1);
    fd_ = ::mkstemp(name_.data());
    exists_ = fd_ >= 0;
  }
  ~TemporaryFile() {
    close();
    if (exists_) ::unlink(name_.data());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  const char* name() const { return name_.data(); }
  int close() {
    if (fd_ < 0) return 0;
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }
  void renamed() { exists_ = false; }

 private:
  std::vector<char> name_;
  int fd_ = -1;
  bool exists_ = false;
};

}  // namespace

std::optional<std::string> writeFilePrivately(const std::filesystem::path& file,
                                              std::string_view bytes,
                                              const std::function<void()>& beforeRename) {
  const std::filesystem::path folder = file.parent_path();
  TemporaryFile temporary(folder / (file.filename().string() + ".tmp-XXXXXX"));
  if (temporary.fd() < 0) return systemError(file, errno);
  // mkstemp already creates 0600; say it outright so a permissive umask or libc cannot widen it.
  if (::fchmod(temporary.fd(), S_IRUSR | S_IWUSR) != 0 || !writeAll(temporary.fd(), bytes) ||
      ::fsync(temporary.fd()) != 0 || temporary.close() != 0) {
    return systemError(file, errno);
  }
  if (beforeRename) beforeRename();
  if (::rename(temporary.name(), file.c_str()) != 0) return systemError(file, errno);
  temporary.renamed();
  // Make the rename itself durable; a failure here no longer endangers the content.
  if (const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
      dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return std::nullopt;
}

}  // namespace kovra
