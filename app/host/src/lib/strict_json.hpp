// The strict JSON reader of the content descriptors: one value, no byte-order mark, no key
// given twice, at most 128 levels deep, with the place where every value ends.
#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "lib/json.hpp"
#include "lib/outcome.hpp"

namespace kovra {

// A place in a text, 1-based; columns count characters, not bytes.
struct TextPosition {
  std::size_t line = 1;
  std::size_t column = 0;
};

// "at line L column C"
std::string describePosition(TextPosition position);

// A JSON document with the place where each of its values ends, so that later checks can
// point the author at the offending value. Values are named by paths such as
// "lectii[2].titlu"; the whole document is "".
struct StrictJson {
  Json value;
  std::map<std::string, TextPosition> ends;

  TextPosition endOf(const std::string& path) const;
};

// Reads one JSON value that makes up the whole text. Stricter than the usual reading: a
// byte-order mark, a key given twice in any object and anything but whitespace after the
// value are errors. On failure returns a message naming what is wrong, the line and column.
Result<StrictJson> readStrictJson(std::string_view text);

}  // namespace kovra
