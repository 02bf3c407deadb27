#pragma once

// The scene's per-frame tick: the play clock of a deal with the bonus bar,
// the winning screen's pacing, the light sweeps and the bar's sparkles.

#include "app/state/app_state.h"

namespace sol {

inline constexpr int kBonusSeconds = 600;

void sceneEachFrame(App& app);

// The bonus bar for the deal's play time: the fill shrinks towards its fixed
// bottom edge, the cap rides on it (hidden once the time is up), the counter
// shows the time left, and four sparkles rise over the next 400 ms.
void redrawBonusBar(App& app);

}  // namespace sol
