// The start-up hook the shell (or headless mode) runs once before serving any command.
#pragma once
#include "lib/outcome.hpp"

namespace kovra {

class Host;
struct WindowOptions;

// Creates the data directory, clears what a killed keys write left there, notes an installed
// content folder and opens the progress store. A failure stops start-up.
Status runStartupHook(Host& host);

// Aims the AI relays at the stand-ins named on the command line, when there are any. Runs before
// the first command, like the hook.
void useStandInAiServices(Host& host, const WindowOptions& options);

// The text that opens the standard-error line of a stopped start-up.
inline constexpr const char* kStartupFailedText = "Kovra nu a putut porni: ";

}  // namespace kovra
