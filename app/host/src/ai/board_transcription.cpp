// `tabla_transcrie`: the fixed Gemini instruction that turns a handwritten board into text.
#include "ai/board_transcription.hpp"

#include "ai/gemini_relay.hpp"
#include "ai/keys_file.hpp"
#include "lib/base64.hpp"

namespace kovra {

namespace {

constexpr std::string_view kInstruction =
    "Transcrie fidel în text rezolvarea scrisă de mână din imagine (o problemă de fizică, în "
    "limba română). Păstrează ordinea rândurilor, formulele, numerele și unitățile exact cum "
    "sunt scrise, chiar dacă sunt greșite. Nu corecta și nu completa nimic. Dacă un fragment nu "
    "se poate citi, scrie [neclar]. Răspunde doar cu transcrierea.";

}  // namespace

Json transcriptionBody(std::string_view png) {
  const Json image = {{"mime_type", "image/png"}, {"data", withoutPngDataUrlPrefix(png)}};
  return {{"contents",
           Json::array(
               {{{"parts", Json::array({{{"text", kInstruction}}, {{"inline_data", image}}})}}})}};
}

Outcome transcribeBoard(const AiServices& services, const std::filesystem::path& dataDir,
                        std::string_view png) {
  const auto key = lookupKey(dataDir, kGeminiKeyName);
  if (!key) return Outcome::fail("Nu ai pus încă o cheie Gemini. O poți adăuga din Setări.");
  if (auto text = generateWithGemini(services.gemini, *key, transcriptionBody(png))) {
    return Outcome::ok(*text);
  }
  return Outcome::fail("Tabla nu a putut fi citită acum. Poți să te autopunctezi după barem.");
}

}  // namespace kovra
