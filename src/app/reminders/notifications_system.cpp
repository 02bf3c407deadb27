/*
 * Replaces whatever was scheduled with the reminders of a fixed table, each counted in whole days
 * from one reading of the clock.
 */
#include "app/reminders/notifications_system.h"

#include <cstdint>
#include <string>

namespace sol {
namespace {

struct ReminderRequest {
  std::int64_t delaySeconds;
  const char* notifType;
  const char* alert;
};

constexpr std::int64_t kDay = 86400;
constexpr const char* kSound = "notification.ogg";
constexpr const char* kComeBack = "It's been a while! Practice makes perfects, so come back to play!";

constexpr ReminderRequest kReminders[] = {
    {1 * kDay, "1day", "Remember to practice your solitaire skills every day!"},
    {3 * kDay, "3days", kComeBack},
    {7 * kDay, "7days", kComeBack},
};

}  // namespace

void manageNotifications(platform::Notifications& notifications, const platform::Device& device) {
  // Comes first, so that a repeated call moves the reminders instead of adding three more.
  notifications.cancelAll();
  // Read once, which keeps the reminders exactly 2 and 4 days apart.
  const std::int64_t now = device.utcNowSeconds();
  for (const ReminderRequest& reminder : kReminders) {
    notifications.schedule(now + reminder.delaySeconds, reminder.alert, kSound,
                           {{"notifType", reminder.notifType}});
  }
}

}  // namespace sol
