#pragma once
// The page's one door to the host: `window.kovraHost.invoke(cmd, args)` posts a message, the
// command runs off the window's thread and the answer comes back as one JSON text, which the
// page's access layer parses.
#include <webkit2/webkit2.h>

#include "lib/command_dispatch.hpp"

namespace kovra {

class Host;
class CommandTable;

// Requests are served only once `startServing` is called (after the start-up hook) and only
// while the view shows the app's own page. The window's thread only reads the request and
// hands back the answer text; the commands run on the dispatcher's queues.
class Bridge {
 public:
  Bridge(Host& host, const CommandTable& table);
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

  // Installs the page-side object and the message handler; `view` is the one page served.
  void attach(WebKitUserContentManager* contentManager, WebKitWebView* view);
  void startServing() { serving_ = true; }
  // Lets every store and file command already received finish (the window has closed).
  void finishStoreWork() { dispatcher_.finishSerialWork(); }
  // True while a network command is still waiting or running.
  bool busy() { return dispatcher_.poolBusy(); }

 private:
  static gboolean onMessage(WebKitUserContentManager*, JSCValue* message,
                            WebKitScriptMessageReply* reply, gpointer self);
  void handle(JSCValue* message, WebKitScriptMessageReply* reply);

  WebKitWebView* view_ = nullptr;
  bool serving_ = false;
  CommandDispatcher dispatcher_;
};

}  // namespace kovra
