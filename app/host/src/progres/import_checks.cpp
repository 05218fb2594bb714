// The import's own checks: a depth-limited parse that catches every reader failure, and a read
// of each imported table through the same SELECT and row reader its command uses.
#include "progres/import_checks.hpp"

#include <string>

#include "lib/json.hpp"
#include "progres/progress_records.hpp"

namespace kovra {

namespace {

struct TooDeep {};

// The readers of the settings and boards commands take one text column that may be NULL.
Json optionalTextOnly(const db::Statement& row) {
  return optionalTextColumn(row, 0);
}

struct TableCheck {
  const char* table;
  std::string select;
  Json (*read)(const db::Statement&);
};

}  // namespace

Result<nlohmann::json> parseImportDocument(std::string_view text) {
  const auto limitDepth = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    if ((event == nlohmann::json::parse_event_t::object_start ||
         event == nlohmann::json::parse_event_t::array_start) &&
        static_cast<std::size_t>(depth) >= kMaxJsonDepth) {
      throw TooDeep{};
    }
    return true;
  };
  try {
    return nlohmann::json::parse(text, limitDepth);
  } catch (const TooDeep&) {
    return Failure{std::string(kNotAValidExportText) +
                   "valorile sunt cuprinse unele în altele pe " + "mai mult de " +
                   std::to_string(kMaxJsonDepth) + " de niveluri"};
  } catch (const nlohmann::json::exception& error) {
    // Syntax errors and numbers out of range (1e999) alike.
    return Failure{kNotAValidExportText + jsonReaderMessage(error)};
  }
}

Status checkImportedRowsReadable(db::Database& db) {
  const TableCheck checks[] = {
      {"setari", "SELECT valoare FROM setari", optionalTextOnly},
      {"incercari", kAttemptsSelect, incercareFromRow},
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
