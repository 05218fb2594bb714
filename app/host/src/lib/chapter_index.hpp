// `lista_capitole`, the course's chapter index.
#pragma once
#include "lib/command_table.hpp"

namespace kovra {

// The chapter index of the content folder.
Outcome lista_capitole(Host& host, const Args& args);

}  // namespace kovra
