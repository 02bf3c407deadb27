#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/boot/boot.h"
#include "app/state/app_hooks_test_support.h"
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
struct ShellTestApp : NotedAppHooks {
  explicit ShellTestApp(const std::string& language = "en") : run(headlessOptions(language)) {
    app = std::make_unique<App>(run.platform(), links());
    setStartUpValues(*app);
    loadImageSheets(*app);
  }

  platform::Platform& platform() { return run.platform(); }
  platform::Stage& stage() { return run.platform().stage(); }
  double nowMs() { return run.platform().clock().nowMilliseconds(); }

  // Fakes of a module's hooks: each call is noted in hookCalls, a code after the
  // name ("startFreshGame KLONDIKE").
  std::function<void()> noting(std::string call) {
    return [this, call = std::move(call)] { hookCalls.push_back(call); };
  }
  std::function<void(const std::string&)> notingWithCode(std::string call) {
    return [this, call = std::move(call)](const std::string& code) { hookCalls.push_back(call + " " + code); };
  }

  platform::headless::Headless run;
  std::unique_ptr<App> app;
};

}  // namespace sol::testing
