// Resolves the Downloads folder through the platform and saves the new file there.
#include "lib/downloads.hpp"

#include "lib/host.hpp"

namespace kovra {

Result<std::filesystem::path> saveNewDownload(const Host& host, std::string_view stem,
                                              std::string_view ext, const FileWriter& writer) {
  const auto folder = host.platform().downloadsDir();
  if (!folder) return Failure{"Nu găsesc folderul Descărcări al utilizatorului."};
  return saveAsNewFile(*folder, stem, ext, writer);
}

FileWriter bytesWriter(std::string_view bytes) {
  return [bytes](OutputFile& out) { out.write(bytes); };
}

}  // namespace kovra
