// WebDriver support for the end-to-end tests: the session drives the one existing view.
#include "shell/automation.hpp"

#include "lib/app_identity.hpp"

namespace kovra {

namespace {

// The driver's session browses in the one window the application already has.
WebKitWebView* offerOwnView(WebKitAutomationSession*, gpointer view) {
  return WEBKIT_WEB_VIEW(view);
}

void onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, "Kovra");
  webkit_application_info_set_version(info, kAppVersionMajor, kAppVersionMinor, kAppVersionPatch);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(offerOwnView), view);
}

}  // namespace

void allowAutomation(WebKitWebContext* context, WebKitWebView* view) {
  webkit_web_context_set_automation_allowed(context, TRUE);
  g_signal_connect(context, "automation-started", G_CALLBACK(onAutomationStarted), view);
}

}  // namespace kovra
