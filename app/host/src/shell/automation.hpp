// WebDriver support, switched on only by --automation (the end-to-end tests).
#pragma once
#include <webkit2/webkit2.h>

namespace kovra {

// Lets WebKitWebDriver drive `view` (created controlled by automation). Only for tests: the
// application enables it when started with --automation.
void allowAutomation(WebKitWebContext* context, WebKitWebView* view);

}  // namespace kovra
