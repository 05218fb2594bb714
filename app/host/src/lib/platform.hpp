#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace kovra {

// What the host needs from the operating system, behind one small interface so tests can
// stand in for it and never launch programs or touch the user's real folders.
class Platform {
 public:
  virtual ~Platform() = default;
  // The per-user roaming application-data folder (the data directory's parent).
  virtual std::optional<std::filesystem::path> userDataDir() const = 0;
  // The folder that holds the executable.
  virtual std::optional<std::filesystem::path> resourceDir() const = 0;
  // The user's Downloads folder (not created here).
  virtual std::optional<std::filesystem::path> downloadsDir() const = 0;
  // Opens a file path or a web address in the user's default application, without waiting.
  // Returns the operating system's error text on failure.
  virtual std::optional<std::string> openExternally(const std::string& target) const = 0;
};

// XDG folders and the desktop opener.
std::unique_ptr<Platform> makeLinuxPlatform();

}  // namespace kovra
