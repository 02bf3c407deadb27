#pragma once

// Screens of the real game that keep moving by themselves, for comparing
// and timing how frames are drawn: the game booted headless with the real
// artwork in a 960 x 640 window, advanced one frame of the virtual clock at
// a time.

#include <memory>

#include "platform/runtime/platform.h"
#include "records/table_configuration.h"

namespace sol::tool {

class FrameScene {
 public:
  virtual ~FrameScene() = default;
  virtual platform::Platform& platform() = 0;
  // One frame of the game's own clock (and of the scene's touches).
  virtual void step() = 0;
  // False once the scene has played out (a move landed); restart() sets it
  // up again.
  virtual bool showing() const { return true; }
  virtual void restart() {}
};

// A fresh Klondike deal that the player only looks at: the bonus bar's
// sparkles rise and its clock counts.
std::unique_ptr<FrameScene> restingKlondike();
// The top card of Klondike's last column held by a finger that keeps moving.
std::unique_ptr<FrameScene> draggedKlondikeCard();
// Spider with all 104 cards face up in the columns and a run of four cards
// gliding to another column after its drop.
std::unique_ptr<FrameScene> spiderRunInFlight();
// The main menu while the experience bar fills with its sparkles.
std::unique_ptr<FrameScene> menuWithSparkles();
// The rules popup opening over a Klondike deal.
std::unique_ptr<FrameScene> popupOverTable();

// Deals the whole stock out face up, round the columns, as a late spider
// table has it: every card of the deal fanned in the columns.
void spreadTheStock(TableConfiguration& deal);

}  // namespace sol::tool
