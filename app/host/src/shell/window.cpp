// The one main window of the configuration.
#include "shell/window.hpp"

namespace kovra {

bool openDisplay() {
  // GTK sees only the program name: the application's own flags are not its business.
  int argc = 0;
  return gtk_init_check(&argc, nullptr);
}

GtkWidget* createMainWindow(GtkApplication* app, WebKitWebView* view) {
  GtkWidget* window = gtk_application_window_new(app);
  gtk_widget_set_name(window, "main");
  gtk_window_set_title(GTK_WINDOW(window), "Kovra");
  gtk_window_set_default_size(GTK_WINDOW(window), 1400, 900);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  gtk_widget_show_all(window);
  return window;
}

}  // namespace kovra
