// What the window does when its web process dies: reload once, and never loop on a page that
// keeps crashing.
#pragma once
#include <chrono>
#include <optional>

namespace kovra {

// The query the reloaded page finds in its address; it then tells the pupil what happened.
inline constexpr const char* kRestartedQuery = "?repornit=1";

// The static text shown in place of the page when it crashes again soon after a reload.
inline constexpr const char* kRestartedText =
    "Pagina s-a oprit neașteptat și a fost repornită. Progresul salvat e în siguranță.";

enum class CrashResponse {
  Reload,       // load the page again, marked as restarted
  MessageOnly,  // show the message without loading the page again
  Nothing,      // the message is already shown (its own page died): never loop
};

class WebProcessRecovery {
 public:
  using Clock = std::chrono::steady_clock;
  // A crash this soon after the last reload is not answered with another one.
  static constexpr std::chrono::seconds kQuietPeriod{60};

  CrashResponse onCrash(Clock::time_point now);

 private:
  std::optional<Clock::time_point> lastReload_;
  bool messageShown_ = false;
};

}  // namespace kovra
