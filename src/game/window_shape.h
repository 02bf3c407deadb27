#pragma once

// Keeps the screen laid out for the shape of the window. A resize that
// changes the content area (see platform/render/viewport.h) leaves the old
// area in place, letterboxed into the new window, until the screen on show
// can be built again: the menu or the table, with no popup open, no card
// moving and no award animation running. Then it is built anew for the
// window's shape. Building the menu or a table takes the window's shape
// first, so a screen built later never starts out laid out for the old one.

#include "game/game.h"
#include "platform/runtime/platform.h"

namespace sol {

// A popup keeps the area it was built for until it closes; else the screen
// about to be built takes the window's shape. The game's menu build and
// table redraw ask this first.
void adoptWindowShapeUnlessPopupOpen(const App& app, platform::Platform& platform);

class WindowShapeFollower {
 public:
  WindowShapeFollower(Game& game, platform::Platform& platform);
  ~WindowShapeFollower();
  WindowShapeFollower(const WindowShapeFollower&) = delete;
  WindowShapeFollower& operator=(const WindowShapeFollower&) = delete;

 private:
  void onFrame();
  bool screenCanBeRebuilt() const;

  Game& game_;
  platform::Platform& platform_;
  platform::FrameListenerId listener_ = 0;
};

}  // namespace sol
