// Start-up in its fixed order: data directory, keys-file leftovers, installed content, store.
#include "lib/startup.hpp"

#include "ai/ai_services.hpp"
#include "ai/keys_file.hpp"
#include "lib/app_identity.hpp"
#include "lib/command_line.hpp"
#include "lib/host.hpp"
#include "platform/files.hpp"
#include "platform/replace_file.hpp"
#include "platform/system_text.hpp"
#include "progres/progress_store.hpp"

namespace kovra {

namespace fs = std::filesystem;

Status runStartupHook(Host& host) {
  const auto userData = host.platform().userDataDir();
  if (!userData) return Failure{"nu găsesc folderul pentru datele aplicațiilor al utilizatorului"};
  const fs::path dataDir = *userData / kAppIdentifier;

  if (const Status created = createFolders(dataDir); !created) return created.failure();
  host.dataDir.set(dataDir);
  // A keys write killed half-way leaves its temporary copy, holding both keys, beside the file.
  removeStaleTemporaries(keysFilePath(dataDir));

  if (const auto resources = host.platform().resourceDir()) {
    const fs::path installed = *resources / "continut";
    const auto teacher = entryKind(installed / "profesor");
    if (teacher && teacher.value() == EntryKind::Folder) host.installedContentDir.set(installed);
  }

  auto opened = openProgressStore(dataDir / "progres.db");
  if (!opened) return opened.failure();
  host.store = std::move(opened.value());
  return Done{};
}

void useStandInAiServices(Host& host, const WindowOptions& options) {
  if (!options.geminiAddress || !options.groqAddress) return;
  host.standInAiServices.set(localStandInServices(*options.geminiAddress, *options.groqAddress));
}

}  // namespace kovra
