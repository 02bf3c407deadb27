#pragma once

// What the app asks of the device: the language preference, the platform
// name, the simulator flag, the run time from the frame clock, the current
// UTC time (the only place the calendar is read; injectable) and the one
// random source.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/clock/frame_clock.h"
#include "platform/device/random_source.h"

namespace platform {

// The language code of a POSIX locale name, lower case: "pl_PL.UTF-8" and
// "pl-PL" give "pl", "en_US" gives "en". No preference ("", "C", "POSIX")
// gives "en".
std::string languageFromLocale(const std::string& locale);

// The user's locale name as the environment states it: the first non-empty
// of LC_ALL, LC_MESSAGES and LANG ("" when none is set).
std::string localeFromEnvironment(const std::function<const char*(const char*)>& getVariable);

// Calendar form of a UTC time.
struct UtcDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};
UtcDateTime utcCalendar(std::int64_t secondsSinceEpoch);

// Seconds since 1970-01-01 UTC.
using UtcClock = std::function<std::int64_t()>;
UtcClock systemUtcClock();

struct DeviceInfo {
  std::string language = "en";
  std::string platformName = "Linux";  // never "Android" on desktop
  bool simulator = false;
};

class Device {
 public:
  Device(DeviceInfo info, const FrameClock& clock, UtcClock utcClock, RandomSource& random)
      : info_(std::move(info)), clock_(clock), utcClock_(std::move(utcClock)), random_(random) {}

  const std::string& languagePreference() const { return info_.language; }
  const std::string& platformName() const { return info_.platformName; }
  bool isSimulator() const { return info_.simulator; }
  double millisecondsSinceLaunch() const { return clock_.nowMilliseconds(); }
  std::int64_t utcNowSeconds() const { return utcClock_(); }
  RandomSource& random() { return random_; }

 private:
  DeviceInfo info_;
  const FrameClock& clock_;
  UtcClock utcClock_;
  RandomSource& random_;
};

}  // namespace platform
