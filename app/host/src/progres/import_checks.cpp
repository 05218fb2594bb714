// The import's own checks: the text for a document nested too deeply, and a read
// of each imported table through the same SELECT and row reader its command uses.
#include "progres/import_checks.hpp"

#include <functional>
#include <memory>
#include <string>

#include "lib/json.hpp"
#include "progres/attempt_replies.hpp"
#include "progres/progress_records.hpp"

namespace kovra {

namespace {

// The readers of the settings and boards commands take one text column that may be NULL.
void optionalTextOnly(const db::Statement& row) {
  optionalTextColumn(row, 0);
}

struct TableCheck {
  const char* table;
  std::string select;
  std::function<void(const db::Statement&)> read;
};

}  // namespace

std::string tooDeepImportText() {
  return std::string(kNotAValidExportText) + "valorile sunt cuprinse unele în altele pe " +
         "mai mult de " + std::to_string(kMaxJsonDepth) + " de niveluri";
}

Status checkImportedRowsReadable(db::Database& db) {
  const TableCheck checks[] = {
      {"setari", "SELECT valoare FROM setari", optionalTextOnly},
      {"incercari", kAttemptsSelect,
       [writer = std::make_shared<AttemptWriter>(),
        text = std::string()](const db::Statement& row) mutable {
         text.clear();
         writer->append(text, row);
       }},
      {"table_desen", "SELECT continut FROM table_desen", optionalTextOnly},
      {"realizari", kAchievementsSelect, realizareFromRow},
      {"notite_profesor", kNotesSelect, notitaFromRow},
      {"concursuri", kContestsSelect, rezultatConcursFromRow},
  };
  for (const auto& check : checks) {
    db::Statement query(db, check.select);
    try {
      while (query.step() == db::Step::Row) check.read(query);
    } catch (const db::DbError& error) {
      return Failure{std::string(check.table) + ": " + error.what()};
    }
  }
  return Done{};
}

}  // namespace kovra
