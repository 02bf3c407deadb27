#pragma once

#include <memory>
#include <string>

#include "app/boot/boot.h"
#include "platform/headless/headless.h"

namespace sol::testing {

inline platform::headless::HeadlessOptions headlessOptions(const std::string& language = "en") {
  platform::headless::HeadlessOptions options;
  options.language = language;
  options.resources = SOLITAIRE_RESOURCE_DIR;
  return options;
}

// An app on a headless platform with the generated artwork loaded, as start-up
// leaves it, but without the loading screen. The platform outlives the app.
struct ShellTestApp {
  explicit ShellTestApp(const std::string& language = "en") : run(headlessOptions(language)) {
    app = std::make_unique<App>(run.platform());
    setStartUpValues(*app);
    loadImageSheets(*app);
  }

  platform::Platform& platform() { return run.platform(); }
  platform::Stage& stage() { return run.platform().stage(); }
  double nowMs() { return run.platform().clock().nowMilliseconds(); }

  platform::headless::Headless run;
  std::unique_ptr<App> app;
};

}  // namespace sol::testing
