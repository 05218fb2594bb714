// Start-up in its fixed order: data directory, keys-file leftovers, installed content, store.
#include "lib/startup.hpp"

#include <system_error>

#include "ai/keys_file.hpp"
#include "lib/app_identity.hpp"
#include "lib/host.hpp"
#include "platform/replace_file.hpp"
#include "platform/system_text.hpp"
#include "progres/progress_store.hpp"

namespace kovra {

namespace fs = std::filesystem;

Status runStartupHook(Host& host) {
  const auto userData = host.platform().userDataDir();
  if (!userData) return Failure{"nu găsesc folderul pentru datele aplicațiilor al utilizatorului"};
  const fs::path dataDir = *userData / kAppIdentifier;

  std::error_code ec;
  fs::create_directories(dataDir, ec);
  // create_directories reports success when the path exists as a file.
  if (!ec && !fs::is_directory(dataDir, ec) && !ec) {
    ec = std::make_error_code(std::errc::not_a_directory);
  }
  if (ec) {
    return Failure{"nu pot crea folderul de date " + displayPath(dataDir) + ": " +
                   systemErrorText(ec.value())};
  }
  host.dataDir.set(dataDir);
  // A keys write killed half-way leaves its temporary copy, holding both keys, beside the file.
  removeStaleTemporaries(keysFilePath(dataDir));

  if (const auto resources = host.platform().resourceDir()) {
    const fs::path installed = *resources / "continut";
    if (fs::is_directory(installed / "profesor", ec)) host.installedContentDir.set(installed);
  }

  auto opened = openProgressStore(dataDir / "progres.db");
  if (!opened.store) return Failure{opened.error};
  host.store = std::move(opened.store);
  return Done{};
}

}  // namespace kovra
