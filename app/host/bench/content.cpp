// Figures for the content library: the chapter index of a large course, a listing of many
// sets, and a large recording sent as a data URL (all on the window's thread in the app).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "lib/command_table.hpp"
#include "lib/host.hpp"
#include "test_support.hpp"

namespace {

using namespace kovra;
using Clock = std::chrono::steady_clock;

constexpr int kChapters = 40;
constexpr int kSets = 500;
constexpr std::size_t kRecordingBytes = 10 * 1024 * 1024;

std::string descriptor(const std::string& id) {
  Json lessons = Json::array();
  for (int i = 0; i < 12; ++i) {
    lessons.push_back(
        {{"fisier", "lectia-" + std::to_string(i) + ".md"}, {"titlu", "Lecția ă ș ț"}});
  }
  Json notions = Json::array();
  for (int i = 0; i < 30; ++i) {
    notions.push_back(
        {{"id", "notiune-" + std::to_string(i)}, {"nume", "Noțiune"}, {"frecventa_olimpiada", 2}});
  }
  return Json{
      {"id", id}, {"titlu", "Capitol"}, {"clasa", 7}, {"lectii", lessons}, {"notiuni", notions}}
      .dump(2);
}

// Median milliseconds of `runs` calls of one command.
double medianMs(Host& host, const char* command, const Json& args, int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    const Outcome outcome = commandTable().invoke(host, command, args);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (!outcome.isOk()) std::fprintf(stderr, "%s failed: %s\n", command, outcome.error().c_str());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() {
  testing::TempDir tmp;
  const auto content = tmp.path() / "continut";
  for (int i = 0; i < kChapters; ++i) {
    const std::string id = (i < 10 ? "0" : "") + std::to_string(i) + "-capitol";
    testing::writeFile(content / id / "capitol.json", descriptor(id));
  }
  for (int i = 0; i < kSets; ++i) {
    testing::writeFile(
        content / "00-capitol" / "exercitii" / ("set-" + std::to_string(i) + ".json"), "{}");
  }
  testing::writeFile(content / "00-capitol" / "clipuri" / "voce.mp3",
                     std::string(kRecordingBytes, '\x5A'));
  testing::ScopedEnv env("KOVRA_CONTINUT", content.c_str());
  auto test = testing::makeTestHost();

  std::printf("lista_capitole, %d chapters (12 lessons, 30 notions each): %.2f ms median\n",
              kChapters, medianMs(*test.host, "lista_capitole", Json::object(), 50));
  std::printf("lista_seturi, %d sets: %.2f ms median\n", kSets,
              medianMs(*test.host, "lista_seturi", {{"capitol", "00-capitol"}}, 50));
  std::printf(
      "citeste_audio, %zu MiB recording: %.2f ms median\n", kRecordingBytes >> 20,
      medianMs(*test.host, "citeste_audio", {{"capitol", "00-capitol"}, {"nume", "voce.mp3"}}, 9));
  return 0;
}
