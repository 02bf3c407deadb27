/*
 * Connects the app's four video calls to the advertising service, the first network as primary and
 * the second as backup. loadAdsModule starts both set-ups and then replaces the calls with lambdas
 * that keep a reference to the service.
 */
#include "progression/locked/video_ads.h"

#include <string>

namespace sol {

namespace {

constexpr const char* kPrimaryKind = "interstitial";
constexpr const char* kBackupKind = "rewardedVideo";

}  // namespace

std::string_view primaryVideoAppId() { return ""; }
std::string_view backupVideoSdkKey() { return ""; }

void loadAdsModule(VideoAds& ads, platform::Ads& service, std::string_view primaryAppId,
                   std::string_view backupSdkKey) {
  using platform::AdNetwork;
  service.init(AdNetwork::First, std::string(primaryAppId), [](const platform::AdEvent&) {});
  service.init(AdNetwork::Second, std::string(backupSdkKey), [&service](const platform::AdEvent& event) {
    // Events of other phases arrive at this callback too; without the test for a successful "init"
    // they would request further videos.
    if (event.phase == "init" && !event.isError) service.load(AdNetwork::Second, kBackupKind);
  });
  ads.isPrimaryVideoAvailable = [&service] { return service.isAvailable(AdNetwork::First, kPrimaryKind); };
  ads.showPrimaryVideo = [&service] { service.show(AdNetwork::First, kPrimaryKind); };
  ads.isBackupVideoAvailable = [&service] { return service.isAvailable(AdNetwork::Second, kBackupKind); };
  ads.showBackupVideo = [&service] { service.show(AdNetwork::Second, kBackupKind); };
}

}  // namespace sol
