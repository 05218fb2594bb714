#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace kovra {

// The one connection to progres.db behind its lock. (Filled in by the progress store.)
class ProgressStore {
 public:
  ~ProgressStore();
};

struct OpenedStore {
  std::unique_ptr<ProgressStore> store;  // null on failure
  std::string error;
};

// Opens, creates and migrates the progress database.
OpenedStore openProgressStore(const std::filesystem::path& file);

}  // namespace kovra
