#pragma once

// The two video networks of the advertising service and the four calls
// through which the app asks them for a video. Until the service is bound,
// no video is ever available.

#include <functional>
#include <string_view>

#include "platform/services/services.h"

namespace sol {

struct VideoAds {
  std::function<bool()> isPrimaryVideoAvailable = [] { return false; };
  std::function<void()> showPrimaryVideo = [] {};
  std::function<bool()> isBackupVideoAvailable = [] { return false; };
  std::function<void()> showBackupVideo = [] {};
};

// The build's identifiers of the two networks ("" when the build has none).
std::string_view primaryVideoAppId();
std::string_view backupVideoSdkKey();

// Sets up both networks on the service and binds the four calls to it. The
// second network is asked for one video once its set-up succeeds, and never
// again. The service must outlive `ads`.
void loadAdsModule(VideoAds& ads, platform::Ads& service, std::string_view primaryAppId = primaryVideoAppId(),
                   std::string_view backupSdkKey = backupVideoSdkKey());

}  // namespace sol
