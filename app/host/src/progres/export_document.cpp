// The export as a generic dump of the six tables, and the import that replaces them all at once.
#include "progres/export_document.hpp"

#include "lib/json.hpp"
#include "progres/import_checks.hpp"

#include <cstdint>
#include <limits>
#include <map>

namespace kovra {

namespace {

// Sorted members (std::map keys compare bytewise), unlike the command results' ordered JSON.
using SortedJson = nlohmann::json;

SortedJson columnValue(const db::Statement& row, int column) {
  switch (row.columnType(column)) {
    case SQLITE_INTEGER:
      return row.int64(column);
    case SQLITE_FLOAT:
      return row.real(column);
    case SQLITE_TEXT:
      return std::string(row.text(column));
    default:
      return nullptr;  // NULL, and BLOB which no column of ours holds
  }
}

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

// Inserts one table's rows. Member names come from the file, so only real columns of the
// table get into the statement, quoted as identifiers.
void importTable(db::Database& db, const std::string& table, const SortedJson& rows) {
  const auto columns = columnsOf(db, table);
  std::map<std::string, db::Statement> inserts;  // by column list: rows mostly share one
  for (const auto& row : rows) {
    if (!row.is_object()) continue;
    std::string names, placeholders;
    int index = 0;
    for (const auto& [name, value] : row.items()) {
      bool known = false;
      for (const auto& column : columns) known = known || sameIgnoringAsciiCase(column, name);
      if (!known) throw db::DbError("tabelul nu are coloana „" + name + "”");
      if (index++ > 0) {
        names += ", ";
        placeholders += ", ";
      }
      names += quotedIdentifier(name);
      placeholders += "?" + std::to_string(index);
    }
    auto found = inserts.find(names);
    if (found == inserts.end()) {
      const std::string sql =
          "INSERT INTO " + table + " (" + names + ") VALUES (" + placeholders + ")";
      found = inserts.emplace(names, db::Statement(db, sql)).first;
    }
    db::Statement& insert = found->second;
    insert.reset();
    index = 0;
    for (const auto& [name, value] : row.items()) bindValue(insert, ++index, value);
    insert.run();
  }
}

}  // namespace

const std::array<const char*, 6> EXPORT_TABLES = {"setari",    "incercari",       "table_desen",
                                                  "realizari", "notite_profesor", "concursuri"};

std::string exportText(const nlohmann::json& document) {
  // nlohmann's pretty printer already writes "[]" for empty arrays, ": " after names, and
  // doubles in their shortest round-trip form with ".0" added to whole numbers.
  return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string buildExportDocument(db::Database& db) {
  SortedJson document = SortedJson::object();
  document["versiune"] = db.userVersion();
  for (const std::string table : EXPORT_TABLES) {
    SortedJson rows = SortedJson::array();
    db::Statement query(db, "SELECT * FROM " + table);
    while (query.step() == db::Step::Row) {
      SortedJson row = SortedJson::object();
      for (int i = 0; i < query.columnCount(); ++i)
        row[query.columnName(i)] = columnValue(query, i);
      rows.push_back(std::move(row));
    }
    document[table] = std::move(rows);
  }
  return exportText(document);
}

namespace {

std::optional<std::string> replaceTables(db::Database& db, std::string_view text) {
  auto parsed = parseImportDocument(text);
  if (!parsed) return parsed.error();
  const SortedJson& document = parsed.value();
  if (!document.is_object() || !document.contains("incercari") ||
      !document["incercari"].is_array()) {
    return "Fișierul nu e un export al acestei aplicații (lipsește „incercari”).";
  }
  try {
    db::Transaction transaction(db, db::Transaction::Kind::Deferred);
    for (const std::string table : EXPORT_TABLES) {
      db.exec("DELETE FROM " + table);
      const auto rows = document.find(table);
      if (rows == document.end() || !rows->is_array()) continue;
      try {
        importTable(db, table, *rows);
      } catch (const db::DbError& error) {
        return table + ": " + error.what();
      }
    }
    if (auto readable = checkImportedRowsReadable(db); !readable) return readable.error();
    transaction.commit();
  } catch (const db::DbError& error) {
    return std::string(error.what());
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> importExportDocument(db::Database& db, std::string_view text) {
  // Whatever goes wrong ends here as a text, after the transaction has rolled back: an
  // exception reaching the store lock would break it for every later command.
  try {
    return replaceTables(db, text);
  } catch (const std::exception& error) {
    return "Fișierul nu a putut fi importat: " + std::string(error.what());
  }
}

}  // namespace kovra
