// The attempt replies as JSON text, one row at a time: no JSON value per attempt is ever built.
#include "progres/attempt_replies.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lib/json.hpp"
#include "progres/json_text.hpp"
#include "progres/progress_records.hpp"

namespace kovra {

namespace {

void appendBool(std::string& out, bool value) {
  out += value ? "true" : "false";
}

// Hashes texts and views of texts alike, so a lookup by a row's view copies nothing.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};
template <typename Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

// Indexes for repeated texts, in order of first appearance.
class Interned {
 public:
  std::size_t index(std::string_view text) {
    if (const auto known = indexes_.find(text); known != indexes_.end()) return known->second;
    indexes_.emplace(std::string(text), texts_.size());
    texts_.emplace_back(text);
    return texts_.size() - 1;
  }
  const std::vector<std::string>& texts() const { return texts_; }

 private:
  TextMap<std::size_t> indexes_;
  std::vector<std::string> texts_;
};

void appendTexts(std::string& out, const std::vector<std::string>& texts) {
  out += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += ',';
    appendJsonString(out, texts[i]);
  }
  out += ']';
}

int digitsAt(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's days_from_civil).
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto yearOfEra = static_cast<unsigned>(year - era * 400);
  const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

// The ms since the epoch of a stamp of the store's fixed form, 2026-03-09T14:05:12.345Z, which
// reads back the same when written from that time; nothing for any other text.
std::optional<std::int64_t> fixedFormTime(std::string_view text) {
  if (text.size() != 24 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':' || text[19] != '.' || text[23] != 'Z') {
    return std::nullopt;
  }
  const int year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
  const int hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2);
  const int second = digitsAt(text, 17, 2), millis = digitsAt(text, 20, 3);
  if (year < 0 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
      minute > 59 || second < 0 || second > 59 || millis < 0) {
    return std::nullopt;
  }
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  constexpr std::array<int, 12> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (day > kMonthDays[month - 1] + (month == 2 && leap ? 1 : 0)) return std::nullopt;
  const std::int64_t days =
      daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return ((days * 24 + hour) * 60 + minute) * 60000 + second * 1000 + millis;
}

}  // namespace

void AttemptWriter::append(std::string& out, const db::Statement& row) {
  out += "{\"set_id\":";
  appendJsonString(out, textColumn(row, 0));
  out += ",\"exercitiu_id\":";
  appendJsonString(out, textColumn(row, 1));
  out += ",\"notiuni\":";
  key_.assign(textColumn(row, 2));
  auto list = notionLists_.find(key_);
  if (list == notionLists_.end()) {
    const std::string_view stored = key_;
    std::string written = "[";
    for (const auto& id : notiuniOf(stored)) {
      if (written.size() > 1) written += ',';
      appendJsonString(written, id);
    }
    written += ']';
    list = notionLists_.emplace(key_, std::move(written)).first;
  }
  out += list->second;
  out += ",\"nivel\":";
  appendJsonString(out, textColumn(row, 3));
  out += ",\"parametri\":";
  appendJsonString(out, textColumn(row, 4));
  out += ",\"raspuns\":";
  appendJsonString(out, textColumn(row, 5));
  out += ",\"corect\":";
  appendBool(out, intColumn(row, 6) != 0);
  out += ",\"timp_ms\":";
  appendInteger(out, intColumn(row, 7));
  out += ",\"indicii\":";
  appendInteger(out, intColumn(row, 8));
  out += ",\"a_vazut_rezolvarea\":";
  appendBool(out, intColumn(row, 9) != 0);
  out += ",\"greseala\":";
  if (row.columnType(10) == SQLITE_NULL) {
    out += "null";
  } else {
    appendJsonString(out, textColumn(row, 10));
  }
  out += ",\"moment\":";
  appendJsonString(out, textColumn(row, 11));
  out += '}';
}

std::string writeAttempts(db::Statement& query) {
  AttemptWriter writer;
  std::string out = "[";
  while (query.step() == db::Step::Row) {
    if (out.size() > 1) out += ',';
    writer.append(out, query);
  }
  out += ']';
  return out;
}

std::string writeHistory(db::Database& db) {
  db::Statement query(db,
                      "SELECT set_id, notiuni, corect, indicii, a_vazut_rezolvarea, greseala, "
                      "timp_ms, moment FROM incercari ORDER BY id");
  Interned notions, mistakes, groups;
  // A row's set id and stored notion list, joined: most rows repeat one seen before, and are
  // looked up without a new string.
  TextMap<std::size_t> groupOfRow;
  std::string key;
  std::string codes, mistakeColumn, times, moments, oddMoments;
  std::int64_t previous = 0;
  std::size_t row = 0;
  while (query.step() == db::Step::Row) {
    const char* separator = row == 0 ? "" : ",";
    key.assign(textColumn(query, 0));
    key += '\0';
    key += textColumn(query, 1);
    auto known = groupOfRow.find(key);
    if (known == groupOfRow.end()) {
      std::string group;
      appendJsonString(group, textColumn(query, 0));
      group += ",[";
      bool first = true;
      for (const auto& id : notiuniOf(textColumn(query, 1))) {
        if (!first) group += ',';
        first = false;
        appendInteger(group, static_cast<std::int64_t>(notions.index(id)));
      }
      group += ']';
      known = groupOfRow.emplace(key, groups.index(group)).first;
    }
    const std::size_t groupIndex = known->second;
    const auto code = static_cast<std::int64_t>(groupIndex * 8) +
                      (intColumn(query, 2) != 0 ? 4 : 0) + (intColumn(query, 3) == 0 ? 2 : 0) +
                      (intColumn(query, 4) != 0 ? 1 : 0);
    codes += separator;
    appendInteger(codes, code);

    mistakeColumn += separator;
    if (query.columnType(5) == SQLITE_NULL) {
      mistakeColumn += '0';
    } else {
      appendInteger(mistakeColumn,
                    static_cast<std::int64_t>(mistakes.index(textColumn(query, 5)) + 1));
    }
    times += separator;
    appendInteger(times, intColumn(query, 6));

    moments += separator;
    const std::string_view moment = textColumn(query, 7);
    if (const auto time = fixedFormTime(moment)) {
      appendInteger(moments, *time - previous);
      previous = *time;
    } else {
      moments += '0';
      if (!oddMoments.empty()) oddMoments += ',';
      oddMoments += '[';
      appendInteger(oddMoments, static_cast<std::int64_t>(row));
      oddMoments += ',';
      appendJsonString(oddMoments, moment);
      oddMoments += ']';
    }
    ++row;
  }

  std::string out = "{\"notiuni\":";
  appendTexts(out, notions.texts());
  out += ",\"grupuri\":[";
  for (std::size_t i = 0; i < groups.texts().size(); ++i) {
    if (i > 0) out += ',';
    out += '[' + groups.texts()[i] + ']';
  }
  out += "],\"greseli\":";
  appendTexts(out, mistakes.texts());
  for (const auto& [name, column] : {std::pair<const char*, const std::string*>{"cod", &codes},
                                     {"greseala", &mistakeColumn},
                                     {"timp", &times},
                                     {"moment", &moments},
                                     {"momente", &oddMoments}}) {
    out += ",\"";
    out += name;
    out += "\":[";
    out += *column;
    out += ']';
  }
  out += '}';
  return out;
}

std::string writeSetResults(db::Database& db, const std::string& setId) {
  // Each exercise of the set is found by a skip through the index and settled by its first
  // right answer, so the cost follows the set's exercises, not the length of its history.
  db::Statement exercises(db,
                          "WITH RECURSIVE exercitii(id) AS ("
                          " SELECT min(exercitiu_id) FROM incercari WHERE set_id = ?1"
                          " UNION ALL"
                          " SELECT (SELECT min(exercitiu_id) FROM incercari"
                          "         WHERE set_id = ?1 AND exercitiu_id > exercitii.id)"
                          " FROM exercitii WHERE exercitii.id IS NOT NULL)"
                          " SELECT id FROM exercitii WHERE id IS NOT NULL");
  const auto answeredRight = [&db](const char* condition) {
    return db::Statement(db, std::string("SELECT EXISTS (SELECT 1 FROM incercari WHERE set_id = ?1 "
                                         "AND exercitiu_id = ?2 AND corect <> 0") +
                                 condition + ")");
  };
  db::Statement passedQuery = answeredRight(" AND a_vazut_rezolvarea = 0");
  db::Statement rightQuery = answeredRight("");
  const auto holds = [&setId](db::Statement& query, const std::string& id) {
    query.reset();
    query.bind(1, std::string_view(setId)).bind(2, std::string_view(id));
    return query.step() == db::Step::Row && query.int64(0) != 0;
  };
  exercises.bind(1, std::string_view(setId));
  std::string passed, afterSolution;
  bool attempted = false;
  while (exercises.step() == db::Step::Row) {
    attempted = true;
    const std::string id(textColumn(exercises, 0));
    std::string* list = holds(passedQuery, id)  ? &passed
                        : holds(rightQuery, id) ? &afterSolution
                                                : nullptr;
    if (list == nullptr) continue;
    if (!list->empty()) *list += ',';
    appendJsonString(*list, id);
  }
  std::string out = "{\"incercari\":";
  appendBool(out, attempted);
  out += ",\"trecute\":[" + passed + "],\"dupa_rezolvare\":[" + afterSolution + "]}";
  return out;
}

}  // namespace kovra
