#pragma once

// What the usage-analytics module keeps: whether events are sent at all
// (only on Android devices) and the service they go to.

#include "platform/services/services.h"

namespace sol {

struct AnalyticsState {
  bool faIsActive = false;
  platform::Analytics* service = nullptr;
};

}  // namespace sol
