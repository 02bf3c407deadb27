/*
 * Checks locale parsing, variable precedence and calendar conversion on fixed inputs, so the
 * results do not depend on the machine's own environment or time.
 */
#include "platform/device/device.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace platform {
namespace {

TEST(Device, LanguageCodeFromLocaleNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"pl_PL.UTF-8", "pl"}, {"en_US", "en"}, {"pl", "pl"},  {"PL", "pl"},        {"de-DE", "de"},
      {"pt_BR@latin", "pt"}, {"C", "en"},     {"POSIX", "en"}, {"C.UTF-8", "en"}, {"", "en"},
  };
  for (const auto& [locale, code] : cases) {
    EXPECT_EQ(languageFromLocale(locale), code) << locale;
  }
}

TEST(Device, LocaleVariablesInPrecedenceOrder) {
  std::map<std::string, std::string> environment;
  const auto get = [&environment](const char* name) -> const char* {
    const auto found = environment.find(name);
    // The pointer leads into the map's string; the caller copies it into its result before the map
    // changes again.
    return found == environment.end() ? nullptr : found->second.c_str();
  };
  EXPECT_EQ(localeFromEnvironment(get), "");
  // Variables are added from the lowest precedence up, so a newly set value has to win over those
  // already there.
  environment["LANG"] = "en_GB.UTF-8";
  EXPECT_EQ(localeFromEnvironment(get), "en_GB.UTF-8");
  environment["LC_MESSAGES"] = "pl_PL.UTF-8";
  EXPECT_EQ(localeFromEnvironment(get), "pl_PL.UTF-8");
  environment["LC_ALL"] = "";  // set but empty: skipped
  EXPECT_EQ(localeFromEnvironment(get), "pl_PL.UTF-8");
  environment["LC_ALL"] = "de_DE";
  EXPECT_EQ(localeFromEnvironment(get), "de_DE");
}

TEST(Device, UtcCalendarForm) {
  // 19,675 whole days leave 80,000 seconds, which is 22 h 13 min 20 s.
  const UtcDateTime time = utcCalendar(1'700'000'000);
  EXPECT_EQ(time.year, 2023);
  EXPECT_EQ(time.month, 11);
  EXPECT_EQ(time.day, 14);
  EXPECT_EQ(time.hour, 22);
  EXPECT_EQ(time.minute, 13);
  EXPECT_EQ(time.second, 20);
  // 2000 is divisible by 400, so it keeps its leap day although it is a century year.
  const UtcDateTime leap = utcCalendar(951'782'400);  // 2000-02-29 00:00:00
  EXPECT_EQ(leap.month, 2);
  EXPECT_EQ(leap.day, 29);
}

}  // namespace
}  // namespace platform
