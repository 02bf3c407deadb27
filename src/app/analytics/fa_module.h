#pragma once

// Usage-analytics events. They are sent only on Android devices that are
// not simulators; everywhere else every sender does nothing. Sending is
// fire-and-forget: no sender reports an outcome.

#include <string>
#include <string_view>

#include "app/analytics/analytics_state.h"
#include "app/state/location.h"
#include "platform/device/device.h"
#include "platform/services/services.h"

namespace sol {

struct App;
struct SavedDocument;
struct Settings;

// The account key the build was given ("" when none).
std::string_view analyticsApiKey();

// Starts the service with `apiKey` and activates the senders when the
// device is a real Android device and the key is well formed (20 upper-case
// letters and digits); otherwise the senders stay inactive.
void loadFaModule(AnalyticsState& analytics, platform::Analytics& service, const platform::Device& device,
                  std::string_view apiKey = analyticsApiKey());

// "Game Launched" with the settings, then with the saved totals; the first
// menu build of a run sends both.
void faGameLaunch(const AnalyticsState& analytics, const Settings& settings);
void faPassLaunchData(const AnalyticsState& analytics, const SavedDocument& saved);
// "Started Solitaire Sub" with the code the deal was asked for.
void faStartGame(const AnalyticsState& analytics, std::string_view code);
void faGameWon(const AnalyticsState& analytics, std::string_view gameKey);
void faGainedLevel(const AnalyticsState& analytics, int level);
void faStarGained(const AnalyticsState& analytics, int star, std::string_view gameKey);
void faRateUs(const AnalyticsState& analytics, const Settings& settings);
// With where the player is.
void faPlayVideo(const AnalyticsState& analytics, Location where);
void faNoVideo(const AnalyticsState& analytics, Location where);

}  // namespace sol
