// The export document read in one pass: each object row of each table member handed on, the
// replacing of repeated members, and the reader's own messages for text that is not JSON.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lib/json.hpp"
#include "progres/export_reader.hpp"

namespace kovra {
namespace {

using SortedJson = nlohmann::json;

// Records what the reader hands on.
struct Recorded final : ExportDocumentVisitor {
  std::vector<std::string> events;
  void tableMember(const std::string& table) override { events.push_back(table); }
  void row(const std::string& table, const SortedJson& row) override {
    events.push_back(table + " " + row.dump());
  }
};

TEST(ExportDocumentReader, HandsOnEachObjectRowOfEachTableMember) {
  struct Case {
    const char* text;
    std::vector<std::string> events;
    bool attempts;
  };
  const Case cases[] = {
      {R"({"versiune": 5, "incercari": [{"b": 1, "a": [1, {"y": 2, "x": null}]}, 3, "x", null,
          [{"z": 1}], {}], "necunoscut": [{"q": 1}], "setari": {"cheie": [{"r": 1}]}})",
       {"incercari", R"(incercari {"a":[1,{"x":null,"y":2}],"b":1})", "incercari {}", "setari"},
       true},
      // A later member of the same name replaces the earlier one.
      {R"({"incercari": [{"a": 1}], "incercari": "nu"})",
       {"incercari", R"(incercari {"a":1})", "incercari"},
       false},
      {R"({"incercari": "nu", "incercari": []})", {"incercari", "incercari"}, true},
      {R"({"realizari": [{"id": "r", "id": "s", "deblocata": {"t": [true, 1.5]}}]})",
       {"realizari", R"(realizari {"deblocata":{"t":[true,1.5]},"id":"s"})"},
       false},
      {R"([{"incercari": []}])", {}, false},
      {R"("incercari")", {}, false},
      {R"({"x": {"incercari": []}})", {}, false},
  };
  for (const auto& c : cases) {
    Recorded recorded;
    const auto reading = readExportDocument(c.text, recorded, kMaxJsonDepth);
    EXPECT_FALSE(reading.parseError) << c.text << ": " << *reading.parseError;
    EXPECT_EQ(recorded.events, c.events) << c.text;
    EXPECT_EQ(reading.hasAttemptsArray, c.attempts) << c.text;
  }
}

TEST(ExportDocumentReader, ReportsTheReadersOwnMessageForTextThatIsNotJson) {
  for (const char* text :
       {"", "{", "{\"incercari\": [{\"a\": 1}] x", "nu", "{\"a\":1,}", "[1] 2"}) {
    std::string expected;
    try {
      const auto parsed = SortedJson::parse(text);
      ADD_FAILURE() << text << " parsed as " << parsed.dump();
    } catch (const SortedJson::parse_error& error) {
      expected = jsonReaderMessage(error);
    }
    Recorded recorded;
    const auto reading = readExportDocument(text, recorded, kMaxJsonDepth);
    ASSERT_TRUE(reading.parseError) << text;
    EXPECT_EQ(*reading.parseError, expected) << text;
  }
}

TEST(ExportDocumentReader, StopsAtNestingDeeperThanAllowed) {
  const auto nested = [](int levels) {
    return "{\"incercari\": [{\"a\": " + std::string(levels - 3, '[') +
           std::string(levels - 3, ']') + "}]}";
  };
  Recorded within;
  const auto allowed = readExportDocument(nested(4), within, 4);
  EXPECT_FALSE(allowed.tooDeep);
  EXPECT_FALSE(allowed.parseError);
  EXPECT_EQ(within.events, (std::vector<std::string>{"incercari", R"(incercari {"a":[]})"}));
  Recorded beyond;
  const auto refused = readExportDocument(nested(5), beyond, 4);
  EXPECT_TRUE(refused.tooDeep);
  EXPECT_EQ(beyond.events, (std::vector<std::string>{"incercari"}));
}

}  // namespace
}  // namespace kovra
