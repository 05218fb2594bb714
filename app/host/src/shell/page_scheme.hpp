// Serving the packaged page inside the executable.
#pragma once
#include <webkit2/webkit2.h>

namespace kovra {

// Serves the page embedded in the executable under kovra://app/, each response carrying a
// Content-Security-Policy that admits no script from anywhere else.
void registerPageScheme(WebKitWebContext* context);

}  // namespace kovra
