// The windowed application's entry point, called by main() when not running headless.
#pragma once

namespace kovra {

class Host;
class CommandTable;

struct ShellOptions {
  // Allow WebKitWebDriver to drive the window (end-to-end tests only).
  bool automation = false;
};

// Builds the window, runs the start-up hook, serves the page's requests until the window is
// closed. Returns the process exit status.
int runShell(Host& host, const CommandTable& table, const ShellOptions& options);

}  // namespace kovra
