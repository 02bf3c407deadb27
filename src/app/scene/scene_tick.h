#pragma once

// The scene's per-frame tick: the play clock of a deal with the bonus bar,
// the winning screen's pacing, the light sweeps and the bar's sparkles.

#include <string>

#include "app/state/hud_view.h"

namespace sol {

struct App;

inline constexpr int kBonusSeconds = 600;

void sceneEachFrame(App& app);

// The bonus bar after `playedSeconds` of play: the fill shrinks towards its
// fixed bottom edge, the cap rides on it (hidden once the time is up), and
// the counter shows `timeLeft`.
void redrawBonusBar(HudView& bar, int playedSeconds, const std::string& timeLeft);

// The bonus bar for the deal's play time, then four sparkles rise over the
// next 400 ms.
void redrawBonusBar(App& app);

}  // namespace sol
