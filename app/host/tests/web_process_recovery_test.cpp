// The window's answer to web process crashes: one reload, then no reload loop within a minute.
#include <gtest/gtest.h>

#include "lib/web_process_recovery.hpp"

namespace kovra {
namespace {

using std::chrono::seconds;
using Clock = WebProcessRecovery::Clock;

TEST(WebProcessRecovery, ReloadsOnceThenOnlyShowsTheMessageWithinAMinute) {
  const Clock::time_point start{seconds(1000)};
  struct Case {
    seconds at;
    CrashResponse expected;
  };
  // Times are since `start`; the quiet minute counts from the last reload, not the last crash,
  // and the message page that dies too is left alone.
  const Case cases[] = {
      {seconds(0), CrashResponse::Reload},        {seconds(5), CrashResponse::MessageOnly},
      {seconds(59), CrashResponse::Nothing},      {seconds(60), CrashResponse::Reload},
      {seconds(90), CrashResponse::MessageOnly},  {seconds(200), CrashResponse::Reload},
      {seconds(201), CrashResponse::MessageOnly},
  };
  WebProcessRecovery recovery;
  for (const Case& c : cases) {
    EXPECT_EQ(recovery.onCrash(start + c.at), c.expected) << "crash at +" << c.at.count() << " s";
  }
}

}  // namespace
}  // namespace kovra
