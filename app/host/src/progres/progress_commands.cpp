#include "progres/progress_commands.hpp"

namespace kovra {

Outcome salveaza_incercare(Host&, const Args&) { return Outcome::fail("Comanda salveaza_incercare nu e gata încă."); }
Outcome incercari_set(Host&, const Args&) { return Outcome::fail("Comanda incercari_set nu e gata încă."); }
Outcome toate_incercarile(Host&, const Args&) { return Outcome::fail("Comanda toate_incercarile nu e gata încă."); }
Outcome tabla_citeste(Host&, const Args&) { return Outcome::fail("Comanda tabla_citeste nu e gata încă."); }
Outcome tabla_scrie(Host&, const Args&) { return Outcome::fail("Comanda tabla_scrie nu e gata încă."); }
Outcome realizari_citeste(Host&, const Args&) { return Outcome::fail("Comanda realizari_citeste nu e gata încă."); }
Outcome realizare_salveaza(Host&, const Args&) { return Outcome::fail("Comanda realizare_salveaza nu e gata încă."); }
Outcome notite_lista(Host&, const Args&) { return Outcome::fail("Comanda notite_lista nu e gata încă."); }
Outcome notita_adauga(Host&, const Args&) { return Outcome::fail("Comanda notita_adauga nu e gata încă."); }
Outcome notita_sterge(Host&, const Args&) { return Outcome::fail("Comanda notita_sterge nu e gata încă."); }
Outcome concurs_salveaza(Host&, const Args&) { return Outcome::fail("Comanda concurs_salveaza nu e gata încă."); }
Outcome concursuri_lista(Host&, const Args&) { return Outcome::fail("Comanda concursuri_lista nu e gata încă."); }
Outcome setare_citeste(Host&, const Args&) { return Outcome::fail("Comanda setare_citeste nu e gata încă."); }
Outcome setare_scrie(Host&, const Args&) { return Outcome::fail("Comanda setare_scrie nu e gata încă."); }
Outcome exporta_progres(Host&, const Args&) { return Outcome::fail("Comanda exporta_progres nu e gata încă."); }
Outcome importa_progres(Host&, const Args&) { return Outcome::fail("Comanda importa_progres nu e gata încă."); }

}  // namespace kovra
