#pragma once

// Usage-analytics events. They are sent only on Android devices that are
// not simulators; everywhere else every sender does nothing. Sending is
// fire-and-forget: no sender reports an outcome.

#include <string>
#include <string_view>

#include "app/state/app_state.h"
#include "platform/device/device.h"
#include "platform/services/services.h"

namespace sol {

// The account key the build was given ("" when none).
std::string_view analyticsApiKey();

// Starts the service with `apiKey` and activates the senders when the
// device is a real Android device and the key is well formed (20 upper-case
// letters and digits); otherwise the senders stay inactive.
void loadFaModule(App& app, platform::Analytics& service, const platform::Device& device,
                  std::string_view apiKey = analyticsApiKey());

// "Game Launched" with the settings, then with the totals; the first menu
// build of a run sends both.
void faGameLaunch(App& app);
void faPassLaunchData(App& app);
// "Started Solitaire Sub" with the code the deal was asked for.
void faStartGame(App& app, std::string_view code);
void faGameWon(App& app, std::string_view gameKey);
void faGainedLevel(App& app, int level);
void faStarGained(App& app, int star, std::string_view gameKey);
void faRateUs(App& app);
void faPlayVideo(App& app);
void faNoVideo(App& app);

}  // namespace sol
