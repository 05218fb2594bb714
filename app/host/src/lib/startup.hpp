#pragma once
#include <optional>
#include <string>

namespace kovra {

class Host;

// The start-up hook: creates the data directory, notes an installed content folder and opens
// the progress store. Returns the error text that stops start-up, or nothing on success.
std::optional<std::string> runStartupHook(Host& host);

}  // namespace kovra
