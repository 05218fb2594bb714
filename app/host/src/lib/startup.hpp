// The start-up hook the shell (or headless mode) runs once before serving any command.
#pragma once
#include "lib/outcome.hpp"

namespace kovra {

class Host;

// Creates the data directory, clears what a killed keys write left there, notes an installed
// content folder and opens the progress store. A failure stops start-up.
Status runStartupHook(Host& host);

// The text that opens the standard-error line of a stopped start-up.
inline constexpr const char* kStartupFailedText = "Kovra nu a putut porni: ";

}  // namespace kovra
