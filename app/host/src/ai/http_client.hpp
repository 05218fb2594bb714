// The one HTTP call the host makes: a JSON POST to an AI service, with its time limits.
#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace kovra {

struct HttpPost {
  std::string url;
  std::vector<std::string> headers;  // "Name: value", besides the JSON content type
  std::string body;                  // JSON text
  std::chrono::milliseconds connectTimeout;
  std::chrono::milliseconds totalTimeout;
};

struct HttpReply {
  long status = 0;
  std::string body;
};

// One POST of a JSON body on a fresh connection, TLS certificates verified. None when the
// exchange itself failed (no connection, time-out, TLS problem); any status is a reply. The
// reason of a failure is deliberately not kept: callers move on without reporting it, and the
// request's headers carry secrets that must never reach a message.
std::optional<HttpReply> postJson(const HttpPost& request);

}  // namespace kovra
