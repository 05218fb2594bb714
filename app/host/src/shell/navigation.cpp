// The view's navigation policy: the app's own page only, web addresses handed to the browser.
#include "shell/navigation.hpp"

#include <iostream>
#include <string_view>

#include "platform/platform.hpp"
#include "shell/app_uri.hpp"

namespace kovra {

namespace {

bool isWebAddress(std::string_view uri) {
  return uri.starts_with("https://") || uri.starts_with("http://");
}

gboolean decide(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                gpointer data) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;  // the default is fine
  const auto& platform = *static_cast<const Platform*>(data);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const std::string_view uri =
      webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));

  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && isAppUri(uri)) {
    webkit_policy_decision_use(decision);
    return TRUE;
  }
  webkit_policy_decision_ignore(decision);
  if (isWebAddress(uri)) {
    if (auto opened = platform.openExternally(std::string(uri)); !opened) {
      std::cerr << "nu am putut deschide " << uri << ": " << opened.error() << '\n';
    }
  }
  return TRUE;
}

}  // namespace

void lockNavigation(WebKitWebView* view, const Platform& platform) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(decide), const_cast<Platform*>(&platform));
}

}  // namespace kovra
