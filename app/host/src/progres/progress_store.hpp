// The progress store: progres.db's one writing connection, its schema steps and its lock.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "lib/outcome.hpp"
#include "progres/store_lock.hpp"

namespace kovra {

// One numbered schema step: its statements, after which user_version holds `version`.
struct SchemaStep {
  std::int64_t version;
  const char* sql;
};

// Append-only: databases record only how many steps they have, so a change is a new step.
extern const std::array<SchemaStep, 5> SchemaMigrations;

// The one writing connection to progres.db behind its lock, kept open for the whole run.
class ProgressStore {
 public:
  ProgressStore(db::Database db, std::filesystem::path file)
      : lock_(std::move(db)), file_(std::move(file)) {}
  ~ProgressStore();
  StoreLock& lock() { return lock_; }
  // A connection of its own for one long read (the export), which then needs no lock: under
  // write-ahead logging its read transaction sees one snapshot while saves go on. Throws
  // db::DbError.
  db::Database openReader() const;

 private:
  StoreLock lock_;
  std::filesystem::path file_;
};

// The open store, or the text saying which file failed and why.
using OpenedStore = Result<std::unique_ptr<ProgressStore>>;

// Opens (creating if missing) the progress database and brings its schema up to date.
OpenedStore openProgressStore(const std::filesystem::path& file);

// Runs the schema steps the database lacks; a version above the last step (or a negative
// one) runs nothing.
void migrateSchema(db::Database& db);

}  // namespace kovra
