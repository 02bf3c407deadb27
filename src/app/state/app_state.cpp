/*
 * Unregisters an App's loading and scene-tick listeners, skipping ids of 0.
 */
#include "app/state/app_state.h"

namespace sol {

App::~App() {
  if (!host) return;
  for (platform::FrameListenerId id : {loading.listener, sceneTickListener}) {
    if (id != 0) host->frameListeners().remove(id);
  }
}

}  // namespace sol
