// Where each AI service is reached and how long a request may take; tests aim these at a local
// server.
#pragma once
#include <chrono>
#include <string>
#include <string_view>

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

// Whether `address` is a plain-HTTP stand-in on this machine: "http://127.0.0.1" or
// "http://[::1]", with an optional port and nothing after it. Only such addresses may replace
// the real services, so a test can never send a pupil's conversation anywhere else.
bool isLocalStandInAddress(std::string_view address);

// The real services' time limits with the two stand-ins' addresses.
AiServices localStandInServices(std::string geminiAddress, std::string groqAddress);

}  // namespace kovra
