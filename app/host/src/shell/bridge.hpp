#pragma once
#include <webkit2/webkit2.h>

#include "lib/worker_pool.hpp"

namespace kovra {

class Host;
class CommandTable;

// Answers the page's `window.kovraHost.invoke(cmd, args)`: UI commands run at once on the main
// thread in arrival order, worker commands on the pool, replying later from the main thread.
// Requests are served only once `startServing` is called (after the start-up hook) and only
// while the view shows the app's own page.
class Bridge {
 public:
  Bridge(Host& host, const CommandTable& table);
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

  // Installs the page-side object and the message handler; `view` is the one page served.
  void attach(WebKitUserContentManager* contentManager, WebKitWebView* view);
  void startServing() { serving_ = true; }
  // True while a worker command is still waiting or running.
  bool busy() { return workers_.busy(); }

 private:
  static gboolean onMessage(WebKitUserContentManager*, JSCValue* message,
                            WebKitScriptMessageReply* reply, gpointer self);
  void handle(JSCValue* message, WebKitScriptMessageReply* reply);

  Host& host_;
  const CommandTable& table_;
  WebKitWebView* view_ = nullptr;
  bool serving_ = false;
  WorkerPool workers_;
};

}  // namespace kovra
