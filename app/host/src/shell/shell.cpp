#include "shell/shell.hpp"

#include <iostream>

namespace kovra {

int runShell(Host&, const CommandTable&, const ShellOptions&) {
  std::cerr << "Failed to setup app: the window is not built yet\n";
  return 1;
}

}  // namespace kovra
