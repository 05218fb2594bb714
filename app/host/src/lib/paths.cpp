// The content folder's three sources, in order, and the development folder fixed at build time.
#include "lib/paths.hpp"

#include <cstdlib>

#include "lib/host.hpp"

namespace kovra {

std::filesystem::path developmentContentDir() {
  return KOVRA_DEV_CONTENT_DIR;
}

std::filesystem::path resolveContentDir(const Host& host) {
  if (const char* fromEnv = std::getenv("KOVRA_CONTINUT")) return fromEnv;
  if (const auto* installed = host.installedContentDir.get()) return *installed;
  return developmentContentDir();
}

}  // namespace kovra
