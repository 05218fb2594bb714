// The main window and the display check. GTK and WebKit are called from src/shell/ only; nothing
// below it (commands, store, platform) includes a toolkit header.
#pragma once
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace kovra {

// True when a graphical display can be opened.
bool openDisplay();

// The one main window "Kovra", 1400 × 900, holding `view`; shown at once with the keyboard focus
// in the view, the window itself never focusable. When the view's web process dies, the page is
// reloaded once and tells the pupil it was restarted.
GtkWidget* createMainWindow(GtkApplication* app, WebKitWebView* view);

}  // namespace kovra
