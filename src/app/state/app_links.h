#pragma once

// The calls the app's modules make into the others, each through its own
// narrow interface. Every one must be given: a missing one does not compile.

#include "app/analytics/usage_events.h"
#include "app/boot/ads_startup.h"
#include "app/audio/sound_player.h"
#include "app/boot/startup_services.h"
#include "app/scene/scene_steps.h"
#include "app/scene/screen_navigator.h"
#include "app/text/text_services.h"

namespace sol {

struct AppLinks {
  SoundPlayer& sound;
  ScreenNavigator& screens;
  TextServices& texts;
  UsageEvents& usage;
  StartupServices& startup;
  AdsStartup& ads;
  SceneSteps& scene;
};

// The links of one object that implements them all (a fake).
template <typename All>
AppLinks linksTo(All& all) {
  return AppLinks{all, all, all, all, all, all, all};
}

}  // namespace sol
