#include "lib/downloads.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "lib/fd_write.hpp"
#include "lib/host.hpp"

namespace kovra {

namespace fs = std::filesystem;

namespace {

std::string candidateName(std::string_view stem, std::string_view ext, int number) {
  std::string name(stem);
  if (number > 1) name += " (" + std::to_string(number) + ")";
  name += ext;
  return name;
}

std::string failureText(const fs::path& path, int error) {
  return path.string() + ": " + std::system_category().message(error);
}

}  // namespace

SavedFile saveNewFile(const fs::path& folder, std::string_view stem, std::string_view ext,
                      std::string_view bytes) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return folder.string() + ": " + ec.message();

  for (int number = 1;; ++number) {
    const fs::path path = folder / candidateName(stem, ext, number);
    // O_EXCL fails on any existing entry, a dangling symbolic link included, so the check
    // for a free name and the creation are one step.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return failureText(path, errno);
    }
    const bool written = writeAll(fd, bytes);
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (written && closed) return path;
    const int error = written ? errno : writeError;
    // A half-written file is worse than none: the pupil would take it for the real thing.
    ::unlink(path.c_str());
    return failureText(path, error);
  }
}

SavedFile saveNewDownload(const Host& host, std::string_view stem, std::string_view ext,
                          std::string_view bytes) {
  const auto folder = host.platform().downloadsDir();
  if (!folder) return std::string("Nu găsesc dosarul de descărcări al utilizatorului.");
  return saveNewFile(*folder, stem, ext, bytes);
}

}  // namespace kovra
