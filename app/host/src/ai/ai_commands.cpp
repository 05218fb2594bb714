#include "ai/ai_commands.hpp"

namespace kovra {

Outcome chei_stare(Host&, const Args&) { return Outcome::fail("Comanda chei_stare nu e gata încă."); }
Outcome cheie_scrie(Host&, const Args&) { return Outcome::fail("Comanda cheie_scrie nu e gata încă."); }
Outcome pagina_cheie(Host&, const Args&) { return Outcome::fail("Comanda pagina_cheie nu e gata încă."); }
Outcome profesor_cere(Host&, const Args&) { return Outcome::fail("Comanda profesor_cere nu e gata încă."); }
Outcome tabla_transcrie(Host&, const Args&) { return Outcome::fail("Comanda tabla_transcrie nu e gata încă."); }

}  // namespace kovra
