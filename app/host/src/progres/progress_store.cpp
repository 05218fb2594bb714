#include "progres/progress_store.hpp"

namespace kovra {

ProgressStore::~ProgressStore() = default;

OpenedStore openProgressStore(const std::filesystem::path&) {
  // Placeholder until the store lands: start-up proceeds with an empty store.
  return {std::make_unique<ProgressStore>(), {}};
}

}  // namespace kovra
