#include "lib/content_readers.hpp"

namespace kovra {

Outcome citeste_lectie(Host&, const Args&) { return Outcome::fail("Comanda citeste_lectie nu e gata încă."); }
Outcome citeste_exercitii(Host&, const Args&) { return Outcome::fail("Comanda citeste_exercitii nu e gata încă."); }
Outcome lista_seturi(Host&, const Args&) { return Outcome::fail("Comanda lista_seturi nu e gata încă."); }
Outcome citeste_concurs(Host&, const Args&) { return Outcome::fail("Comanda citeste_concurs nu e gata încă."); }
Outcome lista_concursuri(Host&, const Args&) { return Outcome::fail("Comanda lista_concursuri nu e gata încă."); }
Outcome citeste_imagine(Host&, const Args&) { return Outcome::fail("Comanda citeste_imagine nu e gata încă."); }
Outcome citeste_clip(Host&, const Args&) { return Outcome::fail("Comanda citeste_clip nu e gata încă."); }
Outcome citeste_audio(Host&, const Args&) { return Outcome::fail("Comanda citeste_audio nu e gata încă."); }
Outcome citeste_skill(Host&, const Args&) { return Outcome::fail("Comanda citeste_skill nu e gata încă."); }
Outcome arhiva_lista(Host&, const Args&) { return Outcome::fail("Comanda arhiva_lista nu e gata încă."); }
Outcome arhiva_deschide(Host&, const Args&) { return Outcome::fail("Comanda arhiva_deschide nu e gata încă."); }
Outcome exporta_png(Host&, const Args&) { return Outcome::fail("Comanda exporta_png nu e gata încă."); }

}  // namespace kovra
