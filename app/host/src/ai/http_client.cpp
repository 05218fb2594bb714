// libcurl behind postJson: one request per fresh connection, certificates verified, time limits
// set.
#include "ai/http_client.hpp"

#include <curl/curl.h>

#include <memory>

namespace kovra {

namespace {

// libcurl's global set-up is not thread-safe; the first request does it once for the process.
void initialiseCurlOnce() {
  static const bool initialised = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)initialised;
}

struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
class HeaderList {
 public:
  HeaderList() = default;
  ~HeaderList() { curl_slist_free_all(head_); }
  HeaderList(const HeaderList&) = delete;
  HeaderList& operator=(const HeaderList&) = delete;

  bool add(const std::string& line) {
    curl_slist* extended = curl_slist_append(head_, line.c_str());
    if (!extended) return false;
    head_ = extended;
    return true;
  }
  curl_slist* get() const { return head_; }

 private:
  curl_slist* head_ = nullptr;
};

std::size_t appendToString(char* data, std::size_t size, std::size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

}  // namespace

std::optional<HttpReply> postJson(const HttpPost& request) {
  initialiseCurlOnce();
  std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
  if (!curl) return std::nullopt;

  HeaderList headers;
  // "Expect:" stops libcurl from waiting for a 100-continue before sending large bodies.
  if (!headers.add("Content-Type: application/json") || !headers.add("Expect:")) {
    return std::nullopt;
  }
  for (const auto& line : request.headers) {
    if (!headers.add(line)) return std::nullopt;
  }

  HttpReply reply;
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(handle, CURLOPT_POST, 1L);
  curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
  curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                   static_cast<curl_off_t>(request.body.size()));
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(request.connectTimeout.count()));
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count()));
  // Signals cannot be used for time-outs on worker threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https,http");
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToString);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reply.body);

  if (curl_easy_perform(handle) != CURLE_OK) return std::nullopt;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &reply.status);
  return reply;
}

}  // namespace kovra
