// Figures for the progress store on a history of 100 000 attempts at the development course,
// each beside its floor measured in the same run: saving one answer, reading every attempt,
// exporting and importing.
//
// Also a seeding tool for the page's figures:  bench_progres --seed FILE COUNT
// writes COUNT attempts into the progres.db at FILE (created if missing).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "attempt_history.hpp"
#include "lib/command_dispatch.hpp"
#include "lib/command_table.hpp"
#include "lib/host.hpp"
#include "progres/progress_store.hpp"
#include "test_support.hpp"

namespace {

using namespace kovra;
using Clock = std::chrono::steady_clock;

constexpr int kAttempts = 100000;
constexpr int kSaves = 200;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

int seed(const char* file, const char* count) {
  auto opened = openProgressStore(file);
  if (!opened) {
    std::fprintf(stderr, "%s\n", opened.error().c_str());
    return 1;
  }
  auto guard = opened.value()->lock().acquire();
  bench::writeAttemptHistory(guard.db(), std::atoi(count));
  std::printf("%s attempts written to %s\n", count, file);
  return 0;
}

// The page's way: the request goes through the serial queue and the answer text comes back.
double dispatchedMs(CommandDispatcher& dispatcher, const std::string& name,
                    const std::string& args) {
  std::promise<Reply> answered;
  const auto start = Clock::now();
  dispatcher.dispatch(name, args,
                      [&answered](Reply reply) { answered.set_value(std::move(reply)); });
  const Reply reply = answered.get_future().get();
  const double ms = millisecondsSince(start);
  if (!reply.ok) std::fprintf(stderr, "%s: %s\n", name.c_str(), reply.text.c_str());
  return ms;
}

std::string attemptArgs(int i) {
  return Json{{"incercare",
               {{"set_id", "02-miscarea/viteza"},
                {"exercitiu_id", "v2-medie-timpi"},
                {"notiuni", {"viteza-medie"}},
                {"nivel", "greu"},
                {"parametri", "{\"v1\":20,\"v2\":30}"},
                {"raspuns", std::to_string(i) + ",5 km/h"},
                {"corect", i % 3 != 0},
                {"timp_ms", 42000},
                {"indicii", 1},
                {"a_vazut_rezolvarea", false},
                {"greseala", nullptr}}}}
      .dump();
}

void saveFigures(Host& host) {
  // Floor: the same queue and answer path around a command that does nothing.
  const CommandTable nothing(
      {{"nimic", {}, Thread::Serial, [](Host&, const Args&) { return Outcome::ok(); }}});
  CommandDispatcher idle(host, nothing);
  CommandDispatcher dispatcher(host, commandTable());
  std::vector<double> floor, saves, bare;
  for (int i = 0; i < kSaves; ++i) floor.push_back(dispatchedMs(idle, "nimic", "{}"));
  for (int i = 0; i < kSaves; ++i) {
    saves.push_back(dispatchedMs(dispatcher, "salveaza_incercare", attemptArgs(i)));
  }
  {
    // Floor: one prepared INSERT committing on its own, with nothing decoded.
    auto guard = host.store->lock().acquire();
    db::Statement insert(guard.db(),
                         "INSERT INTO incercari (set_id, exercitiu_id, notiuni, nivel, parametri, "
                         "raspuns, corect, timp_ms, indicii, a_vazut_rezolvarea) "
                         "VALUES ('s', 'e', '[]', 'usor', '{}', '1', 1, 1, 0, 0)");
    for (int i = 0; i < kSaves; ++i) {
      const auto start = Clock::now();
      insert.reset();
      insert.run();
      bare.push_back(millisecondsSince(start));
    }
  }
  std::printf(
      "progres: one answer saved (salveaza_incercare, queue to answer text): %.3f ms median of %d "
      "[floors: empty command on the queue %.3f ms, bare one-row INSERT commit %.3f ms; "
      "target <= 2 ms]\n",
      median(saves), kSaves, median(floor), median(bare));
}

// Reads every column of every row: what any whole-history command must do at the least.
double scanFloorMs(Host& host, std::size_t* bytes) {
  auto reader = host.store->openReader();
  const auto start = Clock::now();
  db::Statement query(reader, "SELECT * FROM incercari");
  std::size_t total = 0;
  while (query.step() == db::Step::Row) {
    for (int i = 0; i < query.columnCount(); ++i) total += query.text(i).size();
  }
  *bytes = total;
  return millisecondsSince(start);
}

// The answer text of one command run where the serial queue runs it, and its size.
double replyTextMs(Host& host, const std::string& name, const Json& args, std::size_t* bytes) {
  auto prepared = commandTable().prepare(name, args);
  const auto start = Clock::now();
  const auto text = prepared.value().runText(host);
  const double ms = millisecondsSince(start);
  if (!text) std::fprintf(stderr, "%s: %s\n", name.c_str(), text.error().c_str());
  *bytes = text ? text.value().size() : 0;
  return ms;
}

// What a lesson's set block asks for, at every size of history: it should not grow with it.
void setResultFigures(Host& host) {
  const auto exercises = bench::courseExercises();
  const std::string setId = exercises.at(exercises.size() / 2).setId;
  std::vector<double> times;
  std::size_t bytes = 0;
  for (int i = 0; i < 50; ++i) {
    times.push_back(replyTextMs(host, "rezumat_set", Json{{"setId", setId}}, &bytes));
  }
  testing::TempDir emptyDir;
  auto emptyStore = openProgressStore(emptyDir.path() / "progres.db");
  auto emptyHost = testing::makeTestHost();
  emptyHost.host->store = std::move(emptyStore.value());
  std::vector<double> floor;
  for (int i = 0; i < 50; ++i) {
    floor.push_back(replyTextMs(*emptyHost.host, "rezumat_set", Json{{"setId", setId}}, &bytes));
  }
  std::size_t setBytes = 0;
  const double setMs = replyTextMs(host, "incercari_set", Json{{"setId", setId}}, &setBytes);
  std::printf(
      "progres: rezumat_set (a set block's results), %d attempts: %.3f ms median of 50 [floor: "
      "the same with no attempts %.3f ms; reading the set's %.1f MB of attempts instead "
      "%.1f ms]\n",
      kAttempts, median(times), median(floor), setBytes / 1e6, setMs);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--seed") return seed(argv[2], argv[3]);

  testing::TempDir tmp;
  auto test = testing::makeTestHost();
  test.fake->downloads = tmp.path() / "Downloads";
  auto opened = openProgressStore(tmp.path() / "progres.db");
  if (!opened) {
    std::fprintf(stderr, "%s\n", opened.error().c_str());
    return 1;
  }
  Host& host = *test.host;
  host.store = std::move(opened.value());
  {
    auto guard = host.store->lock().acquire();
    bench::writeAttemptHistory(guard.db(), kAttempts);
  }
  saveFigures(host);

  const auto& table = commandTable();
  std::size_t scanned = 0;
  const double scanMs = scanFloorMs(host, &scanned);
  std::size_t bytes = 0;
  const double allMs = replyTextMs(host, "toate_incercarile", Json::object(), &bytes);
  std::printf(
      "progres: toate_incercarile, %d attempts, database to JSON text: %.1f ms (%.1f MB) "
      "[floor: reading every column %.1f ms]\n",
      kAttempts, allMs, bytes / 1e6, scanMs);
  const double historyMs = replyTextMs(host, "istoric_incercari", Json::object(), &bytes);
  std::printf(
      "progres: istoric_incercari (the progress summary's columns), %d attempts: %.1f ms "
      "(%.1f MB) [floor: reading every column %.1f ms]\n",
      kAttempts, historyMs, bytes / 1e6, scanMs);
  setResultFigures(host);
  auto start = Clock::now();

  start = Clock::now();
  const Outcome exported = table.invoke(host, "exporta_progres", Json::object());
  const double exportMs = millisecondsSince(start);
  if (!exported.isOk()) {
    std::fprintf(stderr, "%s\n", exported.error().c_str());
    return 1;
  }
  const std::string document = testing::readFile(exported.value().get<std::string>());
  // Floor: reading every column, then writing as many bytes to a new file.
  start = Clock::now();
  scanFloorMs(host, &scanned);
  std::ofstream(tmp.path() / "floor.json", std::ios::binary) << document;
  const double exportFloorMs = millisecondsSince(start);
  std::printf(
      "progres: exporta_progres, %d attempts: %.1f ms, file %.1f MB [floor: reading every "
      "column and writing the same bytes %.1f ms]\n",
      kAttempts + kSaves * 2, exportMs, document.size() / 1e6, exportFloorMs);

  start = Clock::now();
  const Outcome imported = table.invoke(host, "importa_progres", Json{{"json", document}});
  const double importMs = millisecondsSince(start);
  if (!imported.isOk()) {
    std::fprintf(stderr, "%s\n", imported.error().c_str());
    return 1;
  }
  // Floor: the same number of rows inserted with one prepared statement, nothing parsed.
  testing::TempDir other;
  auto floorStore = openProgressStore(other.path() / "progres.db");
  start = Clock::now();
  {
    auto guard = floorStore.value()->lock().acquire();
    bench::writeAttemptHistory(guard.db(), kAttempts + kSaves * 2);
  }
  const double importFloorMs = millisecondsSince(start);
  std::printf(
      "progres: importa_progres, %d attempts: %.1f ms [floor: inserting as many rows "
      "unparsed %.1f ms]\n",
      kAttempts + kSaves * 2, importMs, importFloorMs);
  return 0;
}
