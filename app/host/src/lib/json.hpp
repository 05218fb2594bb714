#pragma once
#include <nlohmann/json.hpp>

namespace kovra {
// Insertion-ordered JSON: records keep their members in the order the host writes them.
using Json = nlohmann::ordered_json;
}  // namespace kovra
