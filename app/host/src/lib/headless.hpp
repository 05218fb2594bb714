// Headless mode: one command run exactly as the bridge would run it.
#pragma once
#include <ostream>
#include <string>

namespace kovra {

class Host;
class CommandTable;

// Runs one command exactly as the bridge would, after the same start-up hook, without a
// window: the JSON result goes to `out`, a failure text to `err` with status 1.
int runHeadless(Host& host, const CommandTable& table, const std::string& name,
                const std::string& argsJson, std::ostream& out, std::ostream& err);

}  // namespace kovra
