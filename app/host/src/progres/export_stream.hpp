#pragma once
// The export document written row by row as it is read, so the whole text never sits in
// memory: the same bytes the document's layout fixes (members sorted by name, two-space
// indent, REAL values with a decimal point or exponent, invalid UTF-8 as U+FFFD, no trailing
// newline).
#include <functional>
#include <string_view>

#include "progres/sqlite.hpp"

namespace kovra {

// Receives the document's bytes in order, in pieces of a few tens of kilobytes.
using ByteSink = std::function<void(std::string_view bytes)>;

// Reads `versiune` and every row of every exported table inside one read transaction, so the
// document is one consistent snapshot, and hands the text to `sink`. Throws db::DbError, and
// whatever `sink` throws.
void streamExportDocument(db::Database& db, const ByteSink& sink);

}  // namespace kovra
