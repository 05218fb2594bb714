#pragma once
#include "lib/command_table.hpp"

namespace kovra {

// Commands of the AI teacher: keys and the two relays.
Outcome chei_stare(Host& host, const Args& args);
Outcome cheie_scrie(Host& host, const Args& args);
Outcome pagina_cheie(Host& host, const Args& args);
Outcome profesor_cere(Host& host, const Args& args);
Outcome tabla_transcrie(Host& host, const Args& args);

}  // namespace kovra
