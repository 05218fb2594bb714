#include "lib/file_read.hpp"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace kovra {

namespace {

struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

FileRead failed(std::string reason) {
  return {{}, std::move(reason)};
}

}  // namespace

FileRead readFileBytes(const std::filesystem::path& file) {
  const std::string& native = file.native();
  // The OS would silently cut the name at a NUL and open a different file.
  if (native.find('\0') != std::string::npos) return failed("path contains a NUL byte");
  const FdCloser guard{::open(native.c_str(), O_RDONLY | O_CLOEXEC)};
  if (guard.fd < 0) return failed(std::strerror(errno));
  // Read straight into a buffer of the file's size; a file that grows meanwhile is still read
  // to its end.
  struct stat info {};
  const std::size_t expected = ::fstat(guard.fd, &info) == 0 && info.st_size > 0
                                   ? static_cast<std::size_t>(info.st_size)
                                   : 0;
  FileRead result;
  std::string& bytes = result.bytes;
  bytes.resize(std::max<std::size_t>(expected + 1, 64 * 1024));
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t got = ::read(guard.fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      return failed(std::strerror(errno));
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return result;
}

FileRead readTextFile(const std::filesystem::path& file) {
  FileRead result = readFileBytes(file);
  if (!result.failure &&
      !g_utf8_validate(result.bytes.data(), static_cast<gssize>(result.bytes.size()), nullptr)) {
    return failed("stream did not contain valid UTF-8");
  }
  return result;
}

std::string displayPath(const std::filesystem::path& path) {
  const std::string& native = path.native();
  const std::unique_ptr<gchar, decltype(&g_free)> valid(
      g_utf8_make_valid(native.data(), static_cast<gssize>(native.size())), g_free);
  return valid.get();
}

std::string contentFileError(const std::filesystem::path& path, const std::string& reason) {
  return displayPath(path) + ": " + reason;
}

}  // namespace kovra
