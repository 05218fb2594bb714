// Keeps the view on the app's own page.
#pragma once
#include <webkit2/webkit2.h>

namespace kovra {

class Platform;

// Keeps the view on the app's own pages: web addresses open in the system browser instead,
// everything else is refused.
void lockNavigation(WebKitWebView* view, const Platform& platform);

}  // namespace kovra
