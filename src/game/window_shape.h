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

class WindowShapeFollower {
 public:
  // Wraps the app's menu build and table redraw; wire them first.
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
