// The lock in front of the store's connection, which stays broken after an unexpected failure
// so that no half-done work is ever built upon.
#pragma once
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>

#include "progres/sqlite.hpp"

namespace kovra {

inline constexpr const char* kPoisonedLockText =
    "Baza de date cu progresul s-a oprit după o eroare neașteptată; repornește aplicația ca să "
    "poți salva din nou.";

class PoisonedLock : public std::runtime_error {
 public:
  PoisonedLock() : std::runtime_error(kPoisonedLockText) {}
};

// The one connection behind one mutual-exclusion lock. A holder that leaves by an exception
// may have left the connection half-way through its work (an open transaction, a statement
// mid-step), so the lock is then marked broken and nobody gets the connection again.
class StoreLock {
 public:
  explicit StoreLock(db::Database db) : db_(std::move(db)) {}

  class Guard {
   public:
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() {
      if (std::uncaught_exceptions() > exceptionsAtEntry_) owner_.poisoned_ = true;
    }
    db::Database& db() { return owner_.db_; }

   private:
    friend class StoreLock;
    Guard(StoreLock& owner, std::unique_lock<std::mutex> lock)
        : owner_(owner), lock_(std::move(lock)) {}
    StoreLock& owner_;
    std::unique_lock<std::mutex> lock_;
    int exceptionsAtEntry_ = std::uncaught_exceptions();
  };

  // Throws PoisonedLock when an earlier holder failed inside.
  Guard acquire() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (poisoned_) throw PoisonedLock();
    return Guard(*this, std::move(lock));
  }

  bool poisoned() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return poisoned_;
  }

 private:
  mutable std::mutex mutex_;
  bool poisoned_ = false;
  db::Database db_;
};

}  // namespace kovra
