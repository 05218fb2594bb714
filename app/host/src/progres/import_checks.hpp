// What an import refuses beyond what the database itself refuses: a document the JSON reader
// cannot hold (numbers too large for a double, nesting deeper than kMaxJsonDepth), and rows
// that the commands' own row readers would refuse later, which would make a whole history
// unreadable after a successful import.
#pragma once
#include <string>

#include "lib/outcome.hpp"
#include "progres/sqlite.hpp"

namespace kovra {

// The opening of every failure of reading the document.
inline constexpr const char* kNotAValidExportText = "Fișierul nu e un export valid: ";

// The failure for a document nested deeper than kMaxJsonDepth levels.
std::string tooDeepImportText();

// Reads every imported row back through the readers the commands use; the first row they
// refuse fails with "{table}: {reason}". Run inside the import's transaction, before commit.
Status checkImportedRowsReadable(db::Database& db);

}  // namespace kovra
