// The reload decision after a web process crash.
#include "lib/web_process_recovery.hpp"

namespace kovra {

CrashResponse WebProcessRecovery::onCrash(Clock::time_point now) {
  if (lastReload_ && now - *lastReload_ < kQuietPeriod) {
    if (messageShown_) return CrashResponse::Nothing;
    messageShown_ = true;
    return CrashResponse::MessageOnly;
  }
  lastReload_ = now;
  messageShown_ = false;
  return CrashResponse::Reload;
}

}  // namespace kovra
