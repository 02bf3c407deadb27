#pragma once

// Reminder notifications: three local notifications that invite the player
// back 1, 3 and 7 days after the last start. Their texts are English in
// every language of the app.

#include "platform/device/device.h"
#include "platform/services/notifications.h"

namespace sol {

// Cancels every scheduled notification of the app and schedules the three
// reminders counted from the device's current UTC time.
void manageNotifications(platform::Notifications& notifications, const platform::Device& device);

}  // namespace sol
