// The export as a generic dump of the six tables, and the import that replaces them all at once.
#include "progres/export_document.hpp"

#include "lib/json.hpp"
#include "progres/export_reader.hpp"
#include "progres/export_stream.hpp"
#include "progres/import_checks.hpp"

#include <cstdint>
#include <limits>
#include <map>

namespace kovra {

namespace {

// Sorted members (std::map keys compare bytewise), unlike the command results' ordered JSON.
using SortedJson = nlohmann::json;

std::string quotedIdentifier(std::string_view name) {
  std::string quoted = "\"";
  for (const char c : name) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::vector<std::string> columnsOf(db::Database& db, const std::string& table) {
  db::Statement query(db, "SELECT * FROM " + table);
  std::vector<std::string> columns;
  for (int i = 0; i < query.columnCount(); ++i) columns.push_back(query.columnName(i));
  return columns;
}

void bindValue(db::Statement& insert, int index, const SortedJson& value) {
  switch (value.type()) {
    case SortedJson::value_t::null:
      insert.bindNull(index);
      break;
    case SortedJson::value_t::boolean:
      insert.bind(index, std::int64_t{value.get<bool>() ? 1 : 0});
      break;
    case SortedJson::value_t::number_integer:
      insert.bind(index, value.get<std::int64_t>());
      break;
    case SortedJson::value_t::number_unsigned:
      if (isInt64(value)) {
        insert.bind(index, value.get<std::int64_t>());
      } else {
        insert.bind(index, static_cast<double>(value.get<std::uint64_t>()));
      }
      break;
    case SortedJson::value_t::number_float:
      insert.bind(index, value.get<double>());
      break;
    case SortedJson::value_t::string:
      insert.bind(index, std::string_view(value.get_ref<const std::string&>()));
      break;
    default:  // arrays and objects are kept as their JSON text, the storage form of such columns
      insert.bind(index, std::string_view(
                             value.dump(-1, ' ', false, SortedJson::error_handler_t::replace)));
  }
}

// Inserts the rows of one table. Member names come from the file, so only real columns of the
// table get into the statement, quoted as identifiers.
class TableInserter {
 public:
  TableInserter(db::Database& db, const std::string& table)
      : db_(db), table_(table), columns_(columnsOf(db, table)) {}

  void insert(const SortedJson& row) {
    std::string names, placeholders;
    int index = 0;
    for (const auto& [name, value] : row.items()) {
      bool known = false;
      for (const auto& column : columns_) known = known || sameIgnoringAsciiCase(column, name);
      if (!known) throw db::DbError("tabelul nu are coloana „" + name + "”");
      if (index++ > 0) {
        names += ", ";
        placeholders += ", ";
      }
      names += quotedIdentifier(name);
      placeholders += "?" + std::to_string(index);
    }
    auto found = inserts_.find(names);
    if (found == inserts_.end()) {
      const std::string sql =
          "INSERT INTO " + table_ + " (" + names + ") VALUES (" + placeholders + ")";
      found = inserts_.emplace(names, db::Statement(db_, sql)).first;
    }
    db::Statement& insert = found->second;
    insert.reset();
    index = 0;
    for (const auto& [name, value] : row.items()) bindValue(insert, ++index, value);
    insert.run();
  }

 private:
  db::Database& db_;
  std::string table_;
  std::vector<std::string> columns_;
  std::map<std::string, db::Statement> inserts_;  // by column list: rows mostly share one
};

// Writes the rows as the reader hands them on, inside the import's transaction. The first
// failure is kept and nothing more is written; reading goes on to the end, because a text that
// turns out not to be JSON is reported before any row's failure.
class Importer final : public ExportDocumentVisitor {
 public:
  explicit Importer(db::Database& db) : db_(db) {}

  std::optional<std::string> failure;

  void tableMember(const std::string& table) override {
    if (failure) return;
    // A later member of the same name replaces the rows of an earlier one.
    inserters_.erase(table);
    try {
      db_.exec("DELETE FROM " + table);
    } catch (const db::DbError& error) {
      failure = error.what();
    }
  }

  void row(const std::string& table, const SortedJson& row) override {
    if (failure) return;
    try {
      inserters_.try_emplace(table, db_, table).first->second.insert(row);
    } catch (const db::DbError& error) {
      failure = table + ": " + error.what();
    }
  }

 private:
  db::Database& db_;
  std::map<std::string, TableInserter> inserters_;
};

}  // namespace

const std::array<const char*, 6> EXPORT_TABLES = {"setari",    "incercari",       "table_desen",
                                                  "realizari", "notite_profesor", "concursuri"};

std::string exportText(const nlohmann::json& document) {
  // nlohmann's pretty printer already writes "[]" for empty arrays, ": " after names, and
  // doubles in their shortest round-trip form with ".0" added to whole numbers.
  return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string buildExportDocument(db::Database& db) {
  std::string text;
  streamExportDocument(db, [&text](std::string_view bytes) { text += bytes; });
  return text;
}

namespace {

// One pass over the text: each row is inserted as it is read, so the document is never held
// a second time as parsed values.
std::optional<std::string> replaceTables(db::Database& db, std::string_view text) {
  try {
    db::Transaction transaction(db, db::Transaction::Kind::Deferred);
    // Tables the document does not mention end up empty too.
    for (const std::string table : EXPORT_TABLES) db.exec("DELETE FROM " + table);
    Importer importer(db);
    const auto reading = readExportDocument(text, importer, kMaxJsonDepth);
    if (reading.parseError) return kNotAValidExportText + *reading.parseError;
    if (reading.tooDeep) return tooDeepImportText();
    if (!reading.hasAttemptsArray) {
      return "Fișierul nu e un export al acestei aplicații (lipsește „incercari”).";
    }
    if (importer.failure) return importer.failure;
    if (auto readable = checkImportedRowsReadable(db); !readable) return readable.error();
    transaction.commit();
  } catch (const db::DbError& error) {
    return std::string(error.what());
  }
  return std::nullopt;
}

}  // namespace

Status importExportDocument(db::Database& db, std::string_view text) {
  // Whatever goes wrong ends here as a text, after the transaction has rolled back: an
  // exception reaching the store lock would break it for every later command.
  try {
    if (auto failure = replaceTables(db, text)) return Failure{std::move(*failure)};
    return Done{};
  } catch (const std::exception& error) {
    return Failure{"Fișierul nu a putut fi importat: " + std::string(error.what())};
  }
}

}  // namespace kovra
