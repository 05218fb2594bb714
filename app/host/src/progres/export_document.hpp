// The whole database as one JSON document, and its replacement from such a document.
#pragma once
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "lib/outcome.hpp"
#include "progres/sqlite.hpp"

namespace kovra {

// The tables carried by an export, in the order both directions visit them.
extern const std::array<const char*, 6> EXPORT_TABLES;

// The document's text: members sorted by name, two-space indent, REAL values always with a
// decimal point or exponent, invalid UTF-8 replaced by U+FFFD, no trailing newline.
std::string exportText(const nlohmann::json& document);

// The whole document as one text, read in one transaction; the export command streams the
// same bytes into its file instead. Throws db::DbError.
std::string buildExportDocument(db::Database& db);

// Replaces the content of every table with the document's rows, all or nothing.
Status importExportDocument(db::Database& db, std::string_view text);

}  // namespace kovra
