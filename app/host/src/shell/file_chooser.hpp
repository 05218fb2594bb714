// The page's file chooser shown as the desktop's own open dialog.
#pragma once
#include <webkit2/webkit2.h>

namespace kovra {

class Platform;

// Answers the page's file chooser requests (an <input type="file"> pressed) with the desktop's
// open dialog, in Romanian, modal over the window, limited to the types the input accepts and
// opening in the Downloads folder, where the application writes its exports.
void offerFileChooser(WebKitWebView* view, const Platform& platform);

}  // namespace kovra
