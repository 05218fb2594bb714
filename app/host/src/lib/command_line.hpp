// The command line: the information flags --version and --help, and the window's options.
#pragma once
#include <optional>
#include <ostream>
#include <string>

#include "lib/outcome.hpp"

namespace kovra {

// For `kovra --version` or `kovra --help` (also -h), writes the answer to `out` and returns the
// exit status; for any other command line returns nothing and the program goes on.
std::optional<int> answerInformationFlag(int argc, const char* const* argv, std::ostream& out);

// The options of the windowed application. The stand-in addresses replace the two AI services
// for end-to-end tests; they are accepted only together, only with --automation and only on
// this machine, so a normal start always talks to the real services.
struct WindowOptions {
  bool automation = false;
  std::optional<std::string> geminiAddress;  // --gemini-url=ADDRESS
  std::optional<std::string> groqAddress;    // --groq-url=ADDRESS
};

// Reads the window's options; other arguments are left alone. A refused option fails with the
// text to print before stopping.
Result<WindowOptions> readWindowOptions(int argc, const char* const* argv);

}  // namespace kovra
