#pragma once

// The app's one scene: its defaults, its creation (saved data, layers, the
// menu, reminders) and the entry into it at the end of start-up.

#include "platform/display/display_object.h"

namespace sol {

struct App;

// Sets the scene's defaults, registers its tick (never removed) and enters
// the scene with a 100 ms fade; creation runs then.
void gotoMainScene(App& app);

// The values the scene starts from, before the saved data is read.
void setSceneDefaults(App& app);

// The scene's create handler, given the scene's own layer.
void createMainScene(App& app, platform::DisplayObject view);

// Stands in for the main menu where none is built (the scene on its own):
// the table background chosen in the settings, over the whole screen.
void showTableBackgroundStandIn(App& app);

}  // namespace sol
