// Writes the export document row by row, in the exact layout the import and older exports use.
#include "progres/export_stream.hpp"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "lib/json.hpp"
#include "progres/export_document.hpp"

namespace kovra {

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

// Collects small pieces and hands them on in chunks.
class ChunkedOutput {
 public:
  explicit ChunkedOutput(const ByteSink& sink) : sink_(sink) { buffer_.reserve(2 * kChunkBytes); }
  void put(std::string_view bytes) {
    buffer_.append(bytes);
    if (buffer_.size() >= kChunkBytes) flush();
  }
  void flush() {
    if (buffer_.empty()) return;
    sink_(buffer_);
    buffer_.clear();
  }

 private:
  const ByteSink& sink_;
  std::string buffer_;
};

// A stored value as the document writes it; the JSON writer's own number and string forms
// keep the bytes those of the document's layout.
void putValue(ChunkedOutput& out, const db::Statement& row, int column) {
  switch (row.columnType(column)) {
    case SQLITE_INTEGER:
      out.put(std::to_string(row.int64(column)));
      break;
    case SQLITE_FLOAT:
      out.put(Json(row.real(column)).dump());
      break;
    case SQLITE_TEXT:
      out.put(
          Json(std::string(row.text(column))).dump(-1, ' ', false, Json::error_handler_t::replace));
      break;
    default:  // NULL, and BLOB which no column of ours holds
      out.put("null");
  }
}

std::string jsonString(std::string_view name) {
  return Json(std::string(name)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void putTable(ChunkedOutput& out, db::Database& db, const std::string& table) {
  db::Statement query(db, "SELECT * FROM " + table);
  // Members in ascending byte order of their names, worked out once for the table.
  std::vector<int> order(static_cast<std::size_t>(query.columnCount()));
  std::iota(order.begin(), order.end(), 0);
  std::vector<std::string> names;
  for (int i = 0; i < query.columnCount(); ++i) names.push_back(query.columnName(i));
  std::sort(order.begin(), order.end(), [&](int a, int b) { return names[a] < names[b]; });
  std::vector<std::string> prefixes;  // `      "name": ` for each column, in member order
  for (const int column : order) prefixes.push_back("      " + jsonString(names[column]) + ": ");

  out.put("  " + jsonString(table) + ": [");
  bool first = true;
  while (query.step() == db::Step::Row) {
    out.put(first ? "\n    {" : ",\n    {");
    first = false;
    for (std::size_t i = 0; i < order.size(); ++i) {
      out.put(i == 0 ? "\n" : ",\n");
      out.put(prefixes[i]);
      putValue(out, query, order[i]);
    }
    out.put(order.empty() ? "}" : "\n    }");
  }
  out.put(first ? "]" : "\n  ]");
}

}  // namespace

void streamExportDocument(db::Database& db, const ByteSink& sink) {
  db::Transaction snapshot(db, db::Transaction::Kind::Deferred);
  const auto version = db.userVersion();
  std::vector<std::string> tables(EXPORT_TABLES.begin(), EXPORT_TABLES.end());
  std::sort(tables.begin(), tables.end());

  ChunkedOutput out(sink);
  out.put("{\n");
  // Every table's name sorts before `versiune`, the document's last member.
  for (const auto& table : tables) {
    putTable(out, db, table);
    out.put(",\n");
  }
  out.put("  \"versiune\": " + std::to_string(version) + "\n}");
  out.flush();
  snapshot.commit();
}

}  // namespace kovra
