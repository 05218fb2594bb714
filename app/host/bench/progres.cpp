// Figures for the progress store: reading every attempt through the command table, and
// exporting then importing a database of that size.
#include <chrono>
#include <cstdio>
#include <string>

#include "lib/command_table.hpp"
#include "lib/host.hpp"
#include "progres/progress_store.hpp"
#include "test_support.hpp"

namespace {

using namespace kovra;
using Clock = std::chrono::steady_clock;

constexpr int kAttempts = 100000;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Fills the table in one transaction: the commands' one-row autocommits would measure the
// disk's sync rate instead.
void storeAttempts(ProgressStore& store) {
  auto guard = store.lock().acquire();
  db::Transaction transaction(guard.db(), db::Transaction::Kind::Immediate);
  db::Statement insert(guard.db(),
                       "INSERT INTO incercari (set_id, exercitiu_id, notiuni, nivel, parametri, "
                       "raspuns, corect, timp_ms, indicii, a_vazut_rezolvarea, greseala) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
  for (int i = 0; i < kAttempts; ++i) {
    insert.reset();
    insert
        .bind(1, std::string_view("cap" + std::to_string(i % 12) + "/set" + std::to_string(i % 7)))
        .bind(2, std::string_view("ex" + std::to_string(i % 40)))
        .bind(3, std::string_view("[\"viteza\",\"masa-si-greutate\"]"))
        .bind(4, std::string_view("mediu"))
        .bind(5, std::string_view("{\"v\":12.5,\"t\":3}"))
        .bind(6, std::string_view("37,5 m"))
        .bind(7, std::int64_t{i % 3 != 0})
        .bind(8, std::int64_t{4000 + i % 9000})
        .bind(9, std::int64_t{i % 3})
        .bind(10, std::int64_t{i % 5 == 0});
    if (i % 3 == 0) {
      insert.bind(11, std::string_view("unitati"));
    } else {
      insert.bindNull(11);
    }
    insert.run();
  }
  transaction.commit();
}

}  // namespace

int main() {
  testing::TempDir tmp;
  auto test = testing::makeTestHost();
  test.fake->downloads = tmp.path() / "Downloads";
  auto opened = openProgressStore(tmp.path() / "progres.db");
  if (!opened.store) {
    std::fprintf(stderr, "%s\n", opened.error.c_str());
    return 1;
  }
  test.host->store = std::move(opened.store);
  storeAttempts(*test.host->store);

  const auto& table = commandTable();
  for (int run = 1; run <= 3; ++run) {
    const auto start = Clock::now();
    const Outcome all = table.invoke(*test.host, "toate_incercarile", Json::object());
    const std::string text = all.value().dump(-1, ' ', false, Json::error_handler_t::replace);
    std::printf(
        "progres: toate_incercarile, %d attempts, database to JSON text: %.1f ms (%zu bytes)\n",
        kAttempts, millisecondsSince(start), text.size());
  }

  auto start = Clock::now();
  const Outcome exported = table.invoke(*test.host, "exporta_progres", Json::object());
  const double exportMs = millisecondsSince(start);
  if (!exported.isOk()) {
    std::fprintf(stderr, "%s\n", exported.error().c_str());
    return 1;
  }
  const std::string document = testing::readFile(exported.value().get<std::string>());
  std::printf("progres: exporta_progres, %d attempts: %.1f ms, file %.1f MB\n", kAttempts, exportMs,
              document.size() / 1e6);

  start = Clock::now();
  const Outcome imported = table.invoke(*test.host, "importa_progres", Json{{"json", document}});
  const double importMs = millisecondsSince(start);
  if (!imported.isOk()) {
    std::fprintf(stderr, "%s\n", imported.error().c_str());
    return 1;
  }
  std::printf("progres: importa_progres, %d attempts: %.1f ms\n", kAttempts, importMs);
  return 0;
}
