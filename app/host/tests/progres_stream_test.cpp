// The export written row by row: the same bytes as the whole document written at once, and
// one consistent snapshot read without the store lock.
#include <string>
#include <utility>
#include <vector>

#include "progres/export_document.hpp"
#include "progres/export_stream.hpp"
#include "progres_test_fixture.hpp"

namespace kovra {
namespace {

using SortedJson = nlohmann::json;

class ProgresStream : public testing::StoreFixture {
 protected:
  // Rows of every kind of value the tables hold, written straight into the file.
  void fillAwkwardRows() {
    sql("INSERT INTO setari VALUES ('tema', 'intunecata'), ('gol', ''), ('ș', '„citat” \"\\ \n\t');"
        "INSERT INTO incercari (id, set_id, exercitiu_id, notiuni, nivel, parametri, raspuns, "
        "corect, timp_ms, indicii, a_vazut_rezolvarea, greseala, moment) VALUES "
        "(3, 'c/s', 'e1', '[\"viteza\"]', 'usor', '{\"v\":1}', CAST(x'31ff32' AS TEXT), 1, "
        "9223372036854775807, 0, 0, NULL, '2026-01-01T00:00:00.000Z'),"
        "(9, 'c/s', 'e2', '[]', 'greu', '{}', '😀', 0, -5, 2, 1, 'unitate', "
        "'2026-01-02T00:00:00.000Z');"
        "INSERT INTO concursuri (concurs_id, punctaj, maxim, durata_s, detalii) VALUES "
        "('c/o', 5.0, 10, 60, '{}'), ('c/o', 0.1, 1e300, 1, '[]'), ('c/o', -0.0, 2.5e-8, 0, '');"
        "INSERT INTO realizari (id, deblocata) VALUES ('prima', '2026-01-01T00:00:00.000Z');");
  }

  std::string streamed(std::size_t* pieces = nullptr) {
    auto reader = host().store->openReader();
    std::string text;
    std::size_t count = 0;
    streamExportDocument(reader, [&](std::string_view bytes) {
      text += bytes;
      ++count;
    });
    if (pieces) *pieces = count;
    return text;
  }

  // The document built whole from the same rows and written by the document's own writer.
  std::string writtenWhole() {
    auto db = db::Database::open(file(), 5000);
    SortedJson document = SortedJson::object();
    document["versiune"] = db.userVersion();
    for (const std::string table : EXPORT_TABLES) {
      SortedJson rows = SortedJson::array();
      db::Statement query(db, "SELECT * FROM " + table);
      while (query.step() == db::Step::Row) {
        SortedJson row = SortedJson::object();
        for (int i = 0; i < query.columnCount(); ++i) {
          switch (query.columnType(i)) {
            case SQLITE_INTEGER:
              row[query.columnName(i)] = query.int64(i);
              break;
            case SQLITE_FLOAT:
              row[query.columnName(i)] = query.real(i);
              break;
            case SQLITE_TEXT:
              row[query.columnName(i)] = std::string(query.text(i));
              break;
            default:
              row[query.columnName(i)] = nullptr;
          }
        }
        rows.push_back(std::move(row));
      }
      document[table] = std::move(rows);
    }
    return exportText(document);
  }
};

TEST_F(ProgresStream, TheStreamedExportIsTheDocumentsLayoutByteForByte) {
  EXPECT_EQ(streamed(), writtenWhole());  // every table empty
  fillAwkwardRows();
  const std::string text = streamed();
  EXPECT_EQ(text, writtenWhole());
  EXPECT_NE(text.find("\"raspuns\": \"1\xef\xbf\xbd"
                      "2\""),
            std::string::npos);
  EXPECT_NE(text.find("\"punctaj\": 5.0\n"), std::string::npos);

  // A large history arrives in pieces and still reads back as the same document.
  for (int i = 0; i < 2000; ++i) {
    value("salveaza_incercare", {{"incercare", testing::attempt("c/mare", std::to_string(i))}});
  }
  std::size_t pieces = 0;
  EXPECT_EQ(streamed(&pieces), writtenWhole());
  EXPECT_GT(pieces, 2u);
}

TEST_F(ProgresStream, TheExportIsOneSnapshotAndHoldsNoStoreLock) {
  for (int i = 0; i < 2000; ++i) {
    value("salveaza_incercare", {{"incercare", testing::attempt("c/a", std::to_string(i))}});
  }
  const std::string before = writtenWhole();
  auto reader = host().store->openReader();
  std::string text;
  bool wroteMeanwhile = false;
  streamExportDocument(reader, [&](std::string_view bytes) {
    text += bytes;
    if (wroteMeanwhile) return;
    wroteMeanwhile = true;
    // Half-way through the export the pupil saves and changes things: the commands go on.
    EXPECT_TRUE(
        invoke("salveaza_incercare", {{"incercare", testing::attempt("c/a", "nou")}}).isOk());
    EXPECT_TRUE(invoke("setare_scrie", {{"cheie", "nou"}, {"valoare", "da"}}).isOk());
  });
  EXPECT_TRUE(wroteMeanwhile);
  EXPECT_EQ(text, before);
  EXPECT_EQ(scalar("SELECT count(*) FROM incercari"), "2001");
}

}  // namespace
}  // namespace kovra
