#pragma once

// A table-sized display list for benchmarks: a full two-deck table, 104
// cards with shadows (cards take touches) over 20 slots, all one sheet frame.

#include <memory>
#include <vector>

#include "platform/display/stage.h"

inline void fillBenchTable(platform::Stage& stage, platform::TexturePtr texture) {
  auto sheet = std::make_shared<platform::ImageSheet>(
      std::move(texture), std::vector<platform::SheetFrame>{{0, 0, 70, 100, 1, 1, 72, 102}});
  platform::DisplayObject layer = stage.newGroup();
  for (int slot = 0; slot < 20; ++slot) {
    stage.newImage(layer, sheet, 1, 40, 56).setPosition(30 + 22 * slot, 40);
  }
  for (int card = 0; card < 104; ++card) {
    const double x = 30 + 44 * (card % 10);
    const double y = 100 + 8 * (card / 10);
    platform::DisplayObject shadow = stage.newRect(layer, x + 2, y + 2, 40, 56);
    shadow.setAlpha(0.5);
    platform::DisplayObject picture = stage.newImage(layer, sheet, 1, 40, 56);
    picture.setPosition(x, y);
    picture.setTouchListener([](const platform::TouchEvent&) { return true; });
  }
}
