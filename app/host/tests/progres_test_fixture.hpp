// A host with an open progress store in a temporary folder, plus direct SQL access to the file.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "lib/command_table.hpp"
#include "lib/host.hpp"
#include "progres/progress_store.hpp"
#include "test_support.hpp"

namespace kovra::testing {

class StoreFixture : public ::testing::Test {
 protected:
  StoreFixture() : test(makeTestHost()) {
    test.fake->downloads = tmp.path() / "Descărcări";
    auto opened = openProgressStore(file());
    EXPECT_TRUE(opened) << opened.error();
    if (opened) test.host->store = std::move(opened.value());
  }

  std::filesystem::path file() const { return tmp.path() / "progres.db"; }
  Host& host() { return *test.host; }

  Outcome invoke(std::string_view name, const Json& args = Json::object()) {
    return commandTable().invoke(*test.host, name, args);
  }
  // The command's value; a failure fails the test.
  Json value(std::string_view name, const Json& args = Json::object()) {
    const Outcome outcome = invoke(name, args);
    EXPECT_TRUE(outcome.isOk()) << name << ": " << outcome.error();
    return outcome.value();
  }

  // Runs SQL on a second connection to the same file.
  void sql(const std::string& statements) {
    auto db = db::Database::open(file(), 5000);
    db.exec(statements);
  }
  // The first column of the first row as text ("NULL" for no row or a NULL).
  std::string scalar(const std::string& query) {
    auto db = db::Database::open(file(), 5000);
    db::Statement statement(db, query);
    if (statement.step() == db::Step::Done || statement.columnType(0) == SQLITE_NULL) return "NULL";
    return std::string(statement.text(0));
  }

  TempDir tmp;
  TestHost test;
};

// A complete attempt as the page sends it.
inline Json attempt(const std::string& setId, const std::string& exercitiuId) {
  return Json{{"set_id", setId},
              {"exercitiu_id", exercitiuId},
              {"notiuni", {"viteză", "masă"}},
              {"nivel", "mediu"},
              {"parametri", "{\"v\":3}"},
              {"raspuns", "12 m/s"},
              {"corect", true},
              {"timp_ms", 4200},
              {"indicii", 1},
              {"a_vazut_rezolvarea", false},
              {"greseala", nullptr}};
}

}  // namespace kovra::testing
