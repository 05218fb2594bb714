// Commands of the progress store: attempts, settings, boards, achievements, notes, contests,
// transfer.
#pragma once
#include "lib/command_table.hpp"

namespace kovra {

// Commands of the progress store.
Outcome salveaza_incercare(Host& host, const Args& args);
// The attempt lists answer with their JSON text, written row by row.
Result<std::string> incercari_set(Host& host, const Args& args);
Result<std::string> toate_incercarile(Host& host, const Args& args);
// The compact history the progress summary is made from, and what a set's block shows.
Result<std::string> istoric_incercari(Host& host, const Args& args);
Result<std::string> rezumat_set(Host& host, const Args& args);
Outcome tabla_citeste(Host& host, const Args& args);
Outcome tabla_scrie(Host& host, const Args& args);
Outcome realizari_citeste(Host& host, const Args& args);
Outcome realizare_salveaza(Host& host, const Args& args);
Outcome notite_lista(Host& host, const Args& args);
Outcome notita_adauga(Host& host, const Args& args);
Outcome notita_sterge(Host& host, const Args& args);
Outcome concurs_salveaza(Host& host, const Args& args);
Outcome concursuri_lista(Host& host, const Args& args);
Outcome setare_citeste(Host& host, const Args& args);
Outcome setare_scrie(Host& host, const Args& args);
Outcome exporta_progres(Host& host, const Args& args);
Outcome importa_progres(Host& host, const Args& args);

}  // namespace kovra
