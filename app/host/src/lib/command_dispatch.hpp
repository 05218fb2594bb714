#pragma once
// Runs the page's requests off the window's thread. Every store and file command goes to one
// serial queue in arrival order; the two network commands go to the pool. Each answer comes
// back as text, already serialised on the thread that ran the command.
#include <cstddef>
#include <functional>
#include <string>

#include "lib/outcome.hpp"
#include "lib/worker_pool.hpp"

namespace kovra {

class Host;
class CommandTable;

// One answer: the result as JSON text, or the failure text that rejects the page's call.
struct Reply {
  bool ok = true;
  std::string text;
};

class CommandDispatcher {
 public:
  using Deliver = std::function<void(Reply)>;

  CommandDispatcher(Host& host, const CommandTable& table, std::size_t poolThreads = 4);
  CommandDispatcher(const CommandDispatcher&) = delete;
  CommandDispatcher& operator=(const CommandDispatcher&) = delete;

  // Looks `name` up at once; decodes `argsJson` and runs the command on its queue, then calls
  // `deliver` on that queue's thread. An unknown name is answered on the calling thread.
  void dispatch(std::string name, std::string argsJson, Deliver deliver);

  // Waits until every store and file command received so far has run.
  void finishSerialWork();
  // True while a network command is queued or running.
  bool poolBusy() { return pool_.busy(); }

 private:
  Host& host_;
  const CommandTable& table_;
  // Declared last so they are joined first, while the host and the table are still there.
  WorkerPool serial_{1};
  WorkerPool pool_;
};

}  // namespace kovra
