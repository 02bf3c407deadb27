/*
 * Runs manageNotifications on a headless platform with a fixed clock and reads back what it
 * scheduled. One test checks the contents of the reminders in two device languages, the other that
 * a second call replaces the first.
 */
#include "app/reminders/notifications_system.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "platform/headless/headless.h"

namespace sol {
namespace {

constexpr std::int64_t kStart = 1'700'000'000;  // 2023-11-14 22:13:20 UTC
constexpr const char* kDaily = "Remember to practice your solitaire skills every day!";
constexpr const char* kComeBack = "It's been a while! Practice makes perfects, so come back to play!";

platform::headless::HeadlessOptions startingAt(std::int64_t utcSeconds, const char* language = "en") {
  platform::headless::HeadlessOptions options;
  options.utcSeconds = utcSeconds;
  options.language = language;
  return options;
}

// The parameter is the device language.
class Reminders : public ::testing::TestWithParam<const char*> {};

TEST_P(Reminders, ThreeRemindersOneThreeAndSevenDaysOnWithEnglishTexts) {
  platform::headless::Headless run(startingAt(kStart, GetParam()));
  platform::Platform& p = run.platform();
  manageNotifications(p.notifications(), p.device());

  const auto& scheduled = p.notifications().scheduled();
  ASSERT_EQ(scheduled.size(), 3u);
  // Due times are written as calendar dates, not as start plus seconds, so the test does not
  // repeat the arithmetic it checks. The time of day stays 22:13:20 because whole days are added.
  const struct {
    const char* type;
    const char* alert;
    platform::UtcDateTime at;
  } expected[] = {
      {"1day", kDaily, {2023, 11, 15, 22, 13, 20}},
      {"3days", kComeBack, {2023, 11, 17, 22, 13, 20}},
      {"7days", kComeBack, {2023, 11, 21, 22, 13, 20}},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    // Names the reminder in a failure message, since the assertions are shared by the three
    // rounds.
    SCOPED_TRACE(expected[i].type);
    const platform::UtcDateTime at = platform::utcCalendar(scheduled[i].utcSeconds);
    // Compared as arrays, so one assertion covers the six fields.
    EXPECT_EQ((std::array{at.year, at.month, at.day, at.hour, at.minute, at.second}),
              (std::array{expected[i].at.year, expected[i].at.month, expected[i].at.day, expected[i].at.hour,
                          expected[i].at.minute, expected[i].at.second}));
    EXPECT_EQ(scheduled[i].alert, expected[i].alert);
    EXPECT_EQ(scheduled[i].sound, "notification.ogg");
    EXPECT_EQ(scheduled[i].custom, (std::map<std::string, std::string>{{"notifType", expected[i].type}}));
  }
}

// Both languages expect the same English texts.
INSTANTIATE_TEST_SUITE_P(BothLanguages, Reminders, ::testing::Values("en", "pl"));

TEST(RemindersOverStarts, ALaterStartMovesAllThreeReminders) {
  platform::headless::Headless run(startingAt(kStart));
  platform::Platform& p = run.platform();
  manageNotifications(p.notifications(), p.device());
  // One day later, before any reminder has been moved by a second start.
  run.setUtcSeconds(kStart + 86400);
  manageNotifications(p.notifications(), p.device());

  const auto& scheduled = p.notifications().scheduled();
  // Still three and not six: the second call cancelled the first set.
  ASSERT_EQ(scheduled.size(), 3u);
  // Counted from the first start, each delay grows by the day that passed: 1 + 1, 3 + 1 and 7 + 1
  // days.
  EXPECT_EQ(scheduled[0].utcSeconds, kStart + 2 * 86400);
  EXPECT_EQ(scheduled[1].utcSeconds, kStart + 4 * 86400);
  EXPECT_EQ(scheduled[2].utcSeconds, kStart + 8 * 86400);
}

}  // namespace
}  // namespace sol
