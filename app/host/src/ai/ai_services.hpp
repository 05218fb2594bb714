// Where each AI service is reached and how long a request may take; tests aim these at a local
// server.
#pragma once
#include <chrono>
#include <string>

namespace kovra {

// Where one AI service is reached and how long a request to it may take.
struct ServiceEndpoint {
  std::string baseUrl;  // scheme and host, no trailing slash
  std::chrono::milliseconds connectTimeout;
  std::chrono::milliseconds requestTimeout;  // the whole exchange
};

struct AiServices {
  ServiceEndpoint gemini;
  ServiceEndpoint groq;
};

// The real services. The relays take their endpoints as a parameter only so tests can aim them
// at a local server; the application always passes these.
const AiServices& realAiServices();

}  // namespace kovra
