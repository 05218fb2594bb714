// The information flags of the command line: --version and --help.
#pragma once
#include <optional>
#include <ostream>

namespace kovra {

// For `kovra --version` or `kovra --help` (also -h), writes the answer to `out` and returns the
// exit status; for any other command line returns nothing and the program goes on.
std::optional<int> answerInformationFlag(int argc, const char* const* argv, std::ostream& out);

}  // namespace kovra
