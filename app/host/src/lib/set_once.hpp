// The set-once slot of the two start-up paths, safe to read from any thread afterwards.
#pragma once
#include <atomic>
#include <optional>
#include <stdexcept>
#include <utility>

namespace kovra {

// A slot written once during start-up and only read afterwards (from any thread).
template <class T>
class SetOnce {
 public:
  void set(T value) {
    if (written_.load(std::memory_order_acquire)) throw std::logic_error("slot already set");
    value_ = std::move(value);
    written_.store(true, std::memory_order_release);
  }
  const T* get() const { return written_.load(std::memory_order_acquire) ? &*value_ : nullptr; }

 private:
  std::optional<T> value_;
  std::atomic<bool> written_{false};
};

}  // namespace kovra
