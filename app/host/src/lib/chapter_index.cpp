#include "lib/chapter_index.hpp"

namespace kovra {

Outcome lista_capitole(Host&, const Args&) { return Outcome::fail("Comanda lista_capitole nu e gata încă."); }

}  // namespace kovra
