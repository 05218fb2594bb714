// The kovra:// scheme: the embedded page bundle served from GResource with a strict policy.
#include "shell/page_scheme.hpp"

#include <libsoup/soup.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "shell/app_uri.hpp"

namespace kovra {

namespace {

constexpr std::string_view kResourceRoot = "/ro/kovra/page";

// Styles stay open to inline use because KaTeX and Solid set style attributes; scripts do not.
constexpr const char* kContentSecurityPolicy =
    "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data: blob:; font-src 'self' data:; media-src 'self' data: blob:; "
    "connect-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'; "
    "frame-ancestors 'none'";

// Only the kinds of file the page bundle holds; anything else is not served.
const char* mediaTypeOf(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, const char*>, 9> kTypes{{
      {".html", "text/html"},
      {".js", "text/javascript"},
      {".css", "text/css"},
      {".woff2", "font/woff2"},
      {".woff", "font/woff"},
      {".ttf", "font/ttf"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".json", "application/json"},
  }};
  for (const auto& [extension, type] : kTypes) {
    if (path.ends_with(extension)) return type;
  }
  return nullptr;
}

// Resource lookups may fold "..", so such a path could reach other embedded bundles.
bool hasDotSegment(std::string_view path) {
  return path.find("/../") != std::string_view::npos || path.ends_with("/..") ||
         path.find("/./") != std::string_view::npos;
}

void respond(WebKitURISchemeRequest* request, guint status, const char* mediaType, GBytes* body) {
  GInputStream* stream = g_memory_input_stream_new_from_bytes(body);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(body)));
  webkit_uri_scheme_response_set_status(response, status, nullptr);
  webkit_uri_scheme_response_set_content_type(response, mediaType);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Security-Policy", kContentSecurityPolicy);
  // nosniff reads the type from the headers, not from the response's content type.
  soup_message_headers_append(headers, "Content-Type", mediaType);
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers over
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
}

void notFound(WebKitURISchemeRequest* request) {
  static constexpr std::string_view kText = "404: nu există";
  GBytes* body = g_bytes_new_static(kText.data(), kText.size());
  respond(request, 404, "text/plain; charset=utf-8", body);
  g_bytes_unref(body);
}

void serve(WebKitURISchemeRequest* request, gpointer) {
  const std::string_view uri = webkit_uri_scheme_request_get_uri(request);
  std::string path = webkit_uri_scheme_request_get_path(request);
  if (path.empty() || path == "/") path = "/index.html";
  const char* mediaType = mediaTypeOf(path);
  if (!isAppUri(uri) || !mediaType || hasDotSegment(path)) return notFound(request);

  const std::string resource = std::string(kResourceRoot) + path;
  GBytes* body = g_resources_lookup_data(resource.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
  if (!body) return notFound(request);
  respond(request, 200, mediaType, body);
  g_bytes_unref(body);
}

}  // namespace

void registerPageScheme(WebKitWebContext* context) {
  webkit_web_context_register_uri_scheme(context, kPageScheme, serve, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // Secure so the page is a secure context; never "local", which breaks Vite's crossorigin loads.
  webkit_security_manager_register_uri_scheme_as_secure(security, kPageScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kPageScheme);
}

}  // namespace kovra
