// The attempt replies written as JSON text row by row, never as a JSON value: every attempt,
// the compact history the progress summary is made from, and the results of one set.
#pragma once
#include <string>
#include <unordered_map>

#include "progres/sqlite.hpp"

namespace kovra {

// The columns `writeAttempts` reads, in its order; a filter and the order follow.
inline constexpr const char* kAttemptsSelect =
    "SELECT set_id, exercitiu_id, notiuni, nivel, parametri, raspuns, corect, timp_ms, indicii, "
    "a_vazut_rezolvarea, greseala, moment FROM incercari ";

// Writes rows of a kAttemptsSelect query as attempt records (`Incercare`), one at a time. A
// column holding a value of another storage class throws db::DbError.
class AttemptWriter {
 public:
  void append(std::string& out, const db::Statement& row);

 private:
  // The stored `notiuni` texts repeat with every answer to the same exercise: each is read
  // once, and kept as the reply writes it.
  std::unordered_map<std::string, std::string> notionLists_;
  std::string key_;  // the row's stored list, looked up without a new string per row
};

// Every row of a kAttemptsSelect query, as a JSON array of attempt records.
std::string writeAttempts(db::Statement& query);

// Every attempt, oldest first, in the compact columns the progress summary reads (no record
// per attempt, every repeated text sent once):
//   notiuni   the notion ids met, each once
//   grupuri   the distinct [set_id, [indexes into `notiuni`]] of the attempts
//   greseli   the distinct mistake codes
//   cod       per attempt: its group's index × 8 + 4 if `corect` + 2 if `indicii` is 0
//             + 1 if `a_vazut_rezolvarea`
//   greseala  per attempt: 0 for none, else 1 + the index of its code in `greseli`
//   timp      per attempt: `timp_ms`
//   moment    per attempt: its stamp in ms since the epoch, as the difference from the last
//             stamp before it (from 0 for the first); 0 for a stamp not of the store's fixed
//             form (2026-03-09T14:05:12.345Z), which goes to `momente` instead
//   momente   [attempt index, stamp text] for each stamp not of that form
std::string writeHistory(db::Database& db);

// What a lesson's set block shows, asked of the store without reading the set's attempts:
//   incercari        whether the set has any attempt
//   trecute          exercises answered right without the solution seen
//   dupa_rezolvare   exercises answered right only after the solution was seen
std::string writeSetResults(db::Database& db, const std::string& setId);

}  // namespace kovra
