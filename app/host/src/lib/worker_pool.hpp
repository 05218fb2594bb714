// A small fixed thread pool for the blocking network commands (teacher and transcription).
#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kovra {

// A fixed set of threads running blocking tasks (the network commands) so they never stall
// the window's main thread. Destruction finishes the queued tasks, then joins every thread.
class WorkerPool {
 public:
  explicit WorkerPool(std::size_t threads = 4);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void submit(std::function<void()> task);
  std::size_t size() const { return threads_.size(); }
  // True while a task is queued or running.
  bool busy();

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  std::size_t running_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace kovra
