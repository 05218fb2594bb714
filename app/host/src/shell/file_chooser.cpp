// The page's file chooser shown as the desktop's own open dialog.
#include "shell/file_chooser.hpp"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/platform.hpp"

namespace kovra {

namespace {

constexpr const char* kTitle = "Alege un fișier";

// The request waits, held by the dialog's handler, until the pupil picks or cancels.
void onResponse(GtkNativeDialog* dialog, gint response, gpointer data) {
  auto* request = WEBKIT_FILE_CHOOSER_REQUEST(data);
  if (response == GTK_RESPONSE_ACCEPT) {
    GSList* names = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
    std::vector<const gchar*> files;
    for (GSList* item = names; item != nullptr; item = item->next) {
      files.push_back(static_cast<const gchar*>(item->data));
    }
    files.push_back(nullptr);
    webkit_file_chooser_request_select_files(request, files.data());
    g_slist_free_full(names, g_free);
  } else {
    webkit_file_chooser_request_cancel(request);
  }
  g_object_unref(request);
  g_object_unref(dialog);
}

gboolean onRunFileChooser(WebKitWebView* view, WebKitFileChooserRequest* request, gpointer data) {
  const auto& platform = *static_cast<const Platform*>(data);
  GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(view));
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
      kTitle, gtk_widget_is_toplevel(toplevel) ? GTK_WINDOW(toplevel) : nullptr,
      GTK_FILE_CHOOSER_ACTION_OPEN, "_Deschide", "_Renunță");
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_select_multiple(chooser,
                                       webkit_file_chooser_request_get_select_multiple(request));
  if (GtkFileFilter* filter = webkit_file_chooser_request_get_mime_types_filter(request)) {
    gtk_file_filter_set_name(filter, "Fișierele potrivite");
    gtk_file_chooser_add_filter(chooser, filter);
    GtkFileFilter* everything = gtk_file_filter_new();
    gtk_file_filter_set_name(everything, "Toate fișierele");
    gtk_file_filter_add_pattern(everything, "*");
    gtk_file_chooser_add_filter(chooser, everything);
    gtk_file_chooser_set_filter(chooser, filter);
  }
  if (const auto downloads = platform.downloadsDir()) {
    std::error_code error;
    if (std::filesystem::is_directory(*downloads, error)) {
      gtk_file_chooser_set_current_folder(chooser, downloads->c_str());
    }
  }
  g_signal_connect(dialog, "response", G_CALLBACK(onResponse), g_object_ref(request));
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
  return TRUE;
}

}  // namespace

void offerFileChooser(WebKitWebView* view, const Platform& platform) {
  g_signal_connect(view, "run-file-chooser", G_CALLBACK(onRunFileChooser),
                   const_cast<Platform*>(&platform));
}

}  // namespace kovra
