#pragma once
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace kovra {

// The toolkit-specific calls live here alone, so moving to another GTK is one file's work.

// True when a graphical display can be opened.
bool openDisplay();

// The one main window "Kovra", 1400 × 900, holding `view`; shown at once.
GtkWidget* createMainWindow(GtkApplication* app, WebKitWebView* view);

}  // namespace kovra
