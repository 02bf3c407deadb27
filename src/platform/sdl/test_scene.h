#pragma once

// A small scene for drawing tests: a felt, two overlapping half-transparent
// cards (one turned) in a clipped group, a small spark and a label on top,
// away from the cards.

#include "platform/display/stage.h"

namespace platform::sdl {

struct TestScene {
  explicit TestScene(Stage& stage)
      : felt(stage.newRect({}, 240, 160, 480, 320)),
        table(stage.newGroup()),
        card(stage.newRect(table, 150, 120, 60, 90)),
        turned(stage.newRect(table, 190, 140, 60, 90)),
        spark(stage.newRect({}, 300, 200, 3, 3)),
        label(stage.newRect({}, 400, 60, 30, 10)) {
    felt.setFillColor(0.1, 0.4, 0.2);
    table.setClip({20, 20, 400, 260});
    card.setFillColor(0.9, 0.9, 0.8, 0.7);
    turned.setRotation(20);
    turned.setAlpha(0.6);
  }

  DisplayObject felt;
  DisplayObject table;
  DisplayObject card;
  DisplayObject turned;
  DisplayObject spark;
  DisplayObject label;
};

}  // namespace platform::sdl
