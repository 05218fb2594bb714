// The records exchanged with the page, decoded from command arguments and read from rows.
#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lib/json.hpp"
#include "progres/sqlite.hpp"

namespace kovra {

// A member of an argument record is missing or of the wrong JSON type.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Incercare {
  std::string set_id;
  std::string exercitiu_id;
  std::vector<std::string> notiuni;
  std::string nivel;
  std::string parametri;
  std::string raspuns;
  bool corect = false;
  std::int64_t timp_ms = 0;
  std::int64_t indicii = 0;
  bool a_vazut_rezolvarea = false;
  std::optional<std::string> greseala;
  // `moment` is the database's to fill: whatever the page sends is not kept.
};

struct RezultatConcurs {
  std::string concurs_id;
  double punctaj = 0;
  double maxim = 0;
  std::int64_t durata_s = 0;
  std::string detalii;
};

// Throw RecordError naming the member at fault.
Incercare decodeIncercare(const Json& object);
RezultatConcurs decodeRezultatConcurs(const Json& object);

// The storage form of `notiuni`: compact JSON, non-ASCII left as UTF-8.
std::string notiuniText(const std::vector<std::string>& notiuni);

inline constexpr const char* kContestsSelect =
    "SELECT concurs_id, punctaj, maxim, durata_s, detalii, moment FROM concursuri ";
inline constexpr const char* kNotesSelect = "SELECT id, text, moment FROM notite_profesor ";
inline constexpr const char* kAchievementsSelect = "SELECT id, deblocata FROM realizari ";

// Row readers, columns in the order of the command's SELECT. A column holding a value of
// another storage class throws db::DbError, failing the whole command.
std::string_view textColumn(const db::Statement& row, int column);
std::int64_t intColumn(const db::Statement& row, int column);
Json rezultatConcursFromRow(const db::Statement& row);
Json notitaFromRow(const db::Statement& row);
Json realizareFromRow(const db::Statement& row);
// A text column that may hold NULL (null then).
Json optionalTextColumn(const db::Statement& row, int column);

// The notion ids of a stored `notiuni` text; none when it is not a JSON array of texts (a
// damaged list must not hide the rest of the pupil's history).
std::vector<std::string> notiuniOf(std::string_view stored);

}  // namespace kovra
