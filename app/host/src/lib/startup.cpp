#include "lib/startup.hpp"

#include <system_error>

#include "lib/host.hpp"
#include "lib/paths.hpp"
#include "progres/progress_store.hpp"

namespace kovra {

namespace fs = std::filesystem;

std::optional<std::string> runStartupHook(Host& host) {
  const auto userData = host.platform().userDataDir();
  if (!userData) return "cannot resolve the application data folder";
  const fs::path dataDir = *userData / kAppIdentifier;

  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) return dataDir.string() + ": " + ec.message();
  // create_directories reports success when the path exists as a file.
  if (!fs::is_directory(dataDir, ec)) {
    return dataDir.string() + ": " + std::make_error_code(std::errc::not_a_directory).message();
  }
  host.dataDir.set(dataDir);

  if (const auto resources = host.platform().resourceDir()) {
    const fs::path installed = *resources / "continut";
    if (fs::is_directory(installed / "profesor", ec)) host.installedContentDir.set(installed);
  }

  auto opened = openProgressStore(dataDir / "progres.db");
  if (!opened.store) return opened.error;
  host.store = std::move(opened.store);
  return std::nullopt;
}

}  // namespace kovra
