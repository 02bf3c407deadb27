/*
 * Turns locale names, environment variables and epoch seconds into the forms the app works with.
 * The functions keep no state: the environment comes in as a callable and the system clock goes
 * out as one, so either can be replaced.
 */
#include "platform/device/device.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace platform {

std::string languageFromLocale(const std::string& locale) {
  // Without a separator this is npos, and substr() then takes the whole name.
  const std::size_t end = locale.find_first_of("_-.@");
  std::string code = locale.substr(0, end);
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const bool letters = !code.empty() && std::all_of(code.begin(), code.end(), [](unsigned char c) {
    return std::isalpha(c) != 0;
  });
  // Compared after cutting and lower-casing, so "C.UTF-8" arrives here as "c".
  if (!letters || code == "c" || code == "posix") {
    return "en";
  }
  return code;
}

std::string localeFromEnvironment(const std::function<const char*(const char*)>& getVariable) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getVariable(name);
    if (value != nullptr && *value != '\0') {
      return value;
    }
  }
  return "";
}

UtcDateTime utcCalendar(std::int64_t secondsSinceEpoch) {
  using namespace std::chrono;
  const sys_seconds time{seconds{secondsSinceEpoch}};
  // floor rounds to the earlier day, so times before 1970 keep a non-negative clock: -1 is
  // 23:59:59 on 1969-12-31.
  const sys_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{time - day};
  return {static_cast<int>(date.year()),         static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count())};
}

UtcClock systemUtcClock() {
  return [] {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  };
}

}  // namespace platform
