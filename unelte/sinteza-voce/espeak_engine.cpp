// Speech through espeak-ng: the synthesis callback collects the samples and the word events;
// an event's audio position (milliseconds from the start of the call) gives the word's sample.
#include "espeak_engine.hpp"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <stdexcept>
#include <string>

namespace kovra::voce {
namespace {

Speech* g_current = nullptr;  // the paragraph being spoken; espeak's callback has no user data

int collect(short* wav, int count, espeak_EVENT* events) {
  if (g_current == nullptr) return 1;
  if (wav != nullptr && count > 0)
    g_current->esantioane.insert(g_current->esantioane.end(), wav, wav + count);
  for (espeak_EVENT* e = events; e != nullptr && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
    if (e->type != espeakEVENT_WORD || e->text_position < 1) continue;
    // text_position counts characters from 1.
    const auto sample = static_cast<std::size_t>(e->audio_position) *
                        static_cast<std::size_t>(g_current->frecventa) / 1000U;
    g_current->cuvinte.push_back({static_cast<std::size_t>(e->text_position - 1), sample});
  }
  return 0;
}

void check(espeak_ng_STATUS status, const char* what) {
  if (status == ENS_OK) return;
  char message[512] = {};
  espeak_ng_GetStatusCodeMessage(status, message, sizeof message);
  throw std::runtime_error(std::string(what) + ": " + message);
}

class EspeakEngine final : public SpeechEngine {
 public:
  EspeakEngine(const char* voice, int wordsPerMinute) {
    espeak_ng_InitializePath(nullptr);
    check(espeak_ng_Initialize(nullptr), "espeak-ng nu pornește");
    check(espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr),
          "espeak-ng nu pornește");
    check(espeak_ng_SetVoiceByName(voice), "Vocea „ro” a espeak-ng lipsește");
    check(espeak_ng_SetParameter(espeakRATE, wordsPerMinute, 0), "Viteza vocii nu se poate pune");
    espeak_SetSynthCallback(collect);
    frecventa_ = espeak_ng_GetSampleRate();
  }
  EspeakEngine(const EspeakEngine&) = delete;
  EspeakEngine& operator=(const EspeakEngine&) = delete;
  ~EspeakEngine() override { espeak_ng_Terminate(); }

  Speech speak(std::string_view text) override {
    Speech speech;
    speech.frecventa = frecventa_;
    const std::string owned(text);  // espeak needs a terminated string
    g_current = &speech;
    const espeak_ERROR error = espeak_Synth(owned.c_str(), owned.size() + 1, 0, POS_CHARACTER, 0,
                                            espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, nullptr);
    g_current = nullptr;
    if (error != EE_OK) throw std::runtime_error("espeak-ng nu a putut rosti textul.");
    return speech;
  }

 private:
  int frecventa_ = 0;
};

}  // namespace

std::unique_ptr<SpeechEngine> openEspeak(const char* voice, int wordsPerMinute) {
  return std::make_unique<EspeakEngine>(voice, wordsPerMinute);
}

}  // namespace kovra::voce
