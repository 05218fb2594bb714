// The real addresses and time limits of the two AI services.
#include "ai/ai_services.hpp"

namespace kovra {

using std::chrono::seconds;

const AiServices& realAiServices() {
  static const AiServices services{
      .gemini = {"https://generativelanguage.googleapis.com", seconds(10), seconds(45)},
      .groq = {"https://api.groq.com", seconds(10), seconds(120)},
  };
  return services;
}

}  // namespace kovra
