#include "lib/command_table.hpp"

#include "lib/chapter_index.hpp"
#include "lib/content_readers.hpp"
#include "progres/progress_commands.hpp"
#include "ai/ai_commands.hpp"

namespace kovra {

// Every command the page may call: name, arguments (key and type, in order), thread, function.
const CommandTable& commandTable() {
  using enum ArgType;
  static const CommandTable table({
      {"lista_capitole", {}, Thread::UI, lista_capitole},
      {"citeste_lectie", {{"capitol", Text}, {"fisier", Text}}, Thread::UI, citeste_lectie},
      {"citeste_exercitii", {{"capitol", Text}, {"id", Text}}, Thread::UI, citeste_exercitii},
      {"lista_seturi", {{"capitol", Text}}, Thread::UI, lista_seturi},
      {"citeste_concurs", {{"capitol", Text}, {"id", Text}}, Thread::UI, citeste_concurs},
      {"lista_concursuri", {{"capitol", Text}}, Thread::UI, lista_concursuri},
      {"citeste_imagine", {{"capitol", Text}, {"nume", Text}}, Thread::UI, citeste_imagine},
      {"citeste_clip", {{"capitol", Text}, {"nume", Text}}, Thread::UI, citeste_clip},
      {"citeste_audio", {{"capitol", Text}, {"nume", Text}}, Thread::UI, citeste_audio},
      {"citeste_skill", {{"nume", Text}}, Thread::UI, citeste_skill},
      {"arhiva_lista", {}, Thread::UI, arhiva_lista},
      {"arhiva_deschide", {{"fisier", Text}}, Thread::UI, arhiva_deschide},
      {"exporta_png", {{"nume", Text}, {"date", Text}}, Thread::UI, exporta_png},
      {"salveaza_incercare", {{"incercare", Object}}, Thread::UI, salveaza_incercare},
      {"incercari_set", {{"setId", Text}}, Thread::UI, incercari_set},
      {"toate_incercarile", {}, Thread::UI, toate_incercarile},
      {"tabla_citeste", {{"cheie", Text}}, Thread::UI, tabla_citeste},
      {"tabla_scrie", {{"cheie", Text}, {"continut", Text}}, Thread::UI, tabla_scrie},
      {"realizari_citeste", {}, Thread::UI, realizari_citeste},
      {"realizare_salveaza", {{"id", Text}}, Thread::UI, realizare_salveaza},
      {"notite_lista", {}, Thread::UI, notite_lista},
      {"notita_adauga", {{"text", Text}}, Thread::UI, notita_adauga},
      {"notita_sterge", {{"id", Int64}}, Thread::UI, notita_sterge},
      {"concurs_salveaza", {{"rezultat", Object}}, Thread::UI, concurs_salveaza},
      {"concursuri_lista", {}, Thread::UI, concursuri_lista},
      {"setare_citeste", {{"cheie", Text}}, Thread::UI, setare_citeste},
      {"setare_scrie", {{"cheie", Text}, {"valoare", Text}}, Thread::UI, setare_scrie},
      {"exporta_progres", {}, Thread::UI, exporta_progres},
      {"importa_progres", {{"json", Text}}, Thread::UI, importa_progres},
      {"chei_stare", {}, Thread::UI, chei_stare},
      {"cheie_scrie", {{"nume", Text}, {"valoare", Text}}, Thread::UI, cheie_scrie},
      {"pagina_cheie", {{"serviciu", Text}}, Thread::UI, pagina_cheie},
      {"profesor_cere", {{"mesaje", Array}, {"maxTokens", OptionalUInt32}}, Thread::Worker, profesor_cere},
      {"tabla_transcrie", {{"png", Text}}, Thread::Worker, tabla_transcrie},
  });
  return table;
}

}  // namespace kovra
