// Tests of the worker pool: overlap, busy state and finishing queued tasks at destruction.
#include "lib/worker_pool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <future>

namespace kovra {
namespace {

using namespace std::chrono_literals;

// Both tasks must meet at the barrier before either can finish, so the test only passes when
// they run at the same time; meanwhile the calling thread keeps working undisturbed.
TEST(WorkerPool, SlowTasksOverlapWhileTheCallerKeepsRunning) {
  WorkerPool pool(4);
  std::barrier meet(2);
  std::promise<void> firstDone, secondDone;
  auto slowTask = [&meet](std::promise<void>& done) {
    meet.arrive_and_wait();
    std::this_thread::sleep_for(300ms);
    done.set_value();
  };
  pool.submit([&] { slowTask(firstDone); });
  pool.submit([&] { slowTask(secondDone); });

  auto first = firstDone.get_future();
  auto second = secondDone.get_future();
  int servedMeanwhile = 0;
  while (first.wait_for(1ms) != std::future_status::ready) ++servedMeanwhile;
  // A generous bound only guards against hanging forever if the tasks never met.
  ASSERT_EQ(second.wait_for(30s), std::future_status::ready);
  EXPECT_GT(servedMeanwhile, 10);
}

TEST(WorkerPool, IsBusyUntilItsLastTaskHasReturned) {
  WorkerPool pool(2);
  EXPECT_FALSE(pool.busy());
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::promise<void> started;
  pool.submit([&started, released] {
    started.set_value();
    released.wait();
  });
  started.get_future().wait();
  EXPECT_TRUE(pool.busy());
  release.set_value();
  for (int i = 0; i < 3000 && pool.busy(); ++i) std::this_thread::sleep_for(1ms);
  EXPECT_FALSE(pool.busy());
}

TEST(WorkerPool, DestructionFinishesQueuedTasks) {
  std::atomic<int> ran = 0;
  {
    WorkerPool pool(1);
    for (int i = 0; i < 20; ++i) pool.submit([&ran] { ++ran; });
  }
  EXPECT_EQ(ran, 20);
}

}  // namespace
}  // namespace kovra
