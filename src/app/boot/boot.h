#pragma once

// Start-up: the app made for a run, the loading screen with its four-step
// bar, and the hand-over to the main scene.

#include <memory>
#include <string>
#include <string_view>

#include "app/state/app_links.h"
#include "platform/runtime/platform.h"

namespace sol {

struct App;

// The one call that starts the app: makes its state on the platform, sets
// the start-up values and registers the start-up frame listener. Keep the
// result alive for as long as the platform runs frames.
std::unique_ptr<App> bootApp(platform::Platform& platform, const AppLinks& links);

// The values fixed before anything loads: the text maker, design size,
// image variant, button scale and the start-up flags.
void setStartUpValues(App& app);

// The start-up frame listener: nothing until 500 ms have passed, then the
// loading screen and one loading step per frame, then, on the frame after
// the last step, the hand-over to the main scene 100 ms later.
void eachFrameFunction(App& app);

// The common sheet (the "@2x" one by the image variant) and both card sheets.
void loadImageSheets(App& app);

// "pl" for exactly "pl", "Polish", "PL" or "polish"; "en" for anything else.
std::string textTableFor(std::string_view languagePreference);

}  // namespace sol
