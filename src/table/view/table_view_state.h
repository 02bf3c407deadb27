#pragma once

// What the card table shows between two redraws: the pictures of every card
// and place, made anew from the deal record at each redraw, the in-game
// buttons and the drag state. The deal record stays the only truth; these
// are views of it that input, animation and hints act on until the next
// redraw replaces them.

#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "records/card.h"
#include "table/layout/table_layout.h"

namespace sol {

// The picture of one card of the deal.
struct CardImage {
  platform::DisplayObject picture;
  std::string name;        // frame shown: the card's face frame, or the back frame while face down
  Card face;               // the card of its record, also while face down
  int specialNumber = 0;   // the record's number; face + number find it
  std::string position;    // "pile" for a stock card, "reserve" for a reserve card, else ""
  bool touchlis = true;    // its touches still go to the table's card handler
  platform::DisplayObject shadow;
  platform::DisplayObject hintMarker;
  // Target point of its running animation, and its width before a flip.
  double xtarget = 0;
  double ytarget = 0;
  double defWid = 0;
  // Turn numbers of the two scattering win animations.
  int scatterNumber = 0;
  int rotationNumber = 0;

  bool showsBack(const std::string& backFrame) const { return name == backFrame; }
};

// The picture of one place of the table.
struct SlotImage {
  platform::DisplayObject picture;
  ZoneKind zone = ZoneKind::column;
  std::string name;           // "column", "base", "empty", "reserve", montana's stock "pile"; else ""
  int position = 0;           // index in its list, from 1
  int columnNumber = 0;       // montana's places: the same index
  std::vector<int> children;  // greatpyramid: the two places covering this one
  int row = 0;                // greatpyramid: pyramid row, 1 (top) to 5
  platform::DisplayObject shadow;  // the zone's fan shadow (columns, reserve)
  platform::DisplayObject hintMarker;
};

// The picture lists of the last redraw, one SlotImage per zone entry.
struct TablePictures {
  std::vector<CardImage> card;  // in the order they were made; the last lies on top
  std::vector<SlotImage> columnPosition;
  std::vector<SlotImage> basePosition;
  std::vector<SlotImage> pileShownPosition;
  std::vector<SlotImage> emptyCellPosition;
  std::vector<SlotImage> reservePosition;
  std::vector<SlotImage> pilePosition;
  TableLayout layout;  // the geometry the pictures were made from
};

// A two-frame HUD button with its icon.
struct HudButton {
  platform::DisplayObject button;
  platform::DisplayObject symbol;
  std::string funct;
};

// The in-game buttons of the last "start" redraw.
struct TableHud {
  HudButton leftPeg;
  std::string leftPegState = "hidden";  // "hidden", "transition_show", "shown", "transition_hide"
  HudButton restartGamebutton;
  HudButton goToMainButton;
  HudButton settingsButton;
  HudButton infoButton;
  HudButton undoButton;
};

// The card table's view state; one per app.
struct TableViewState {
  TablePictures pictures;
  TableHud hud;
  // The win reaction (the offer, or the end of a deal won without it) waits
  // for a popup the player opened to close.
  bool winReactionWaits = false;
  // The popup layer of the last tip a redraw opened.
  platform::DisplayObject tipLayer;
};

}  // namespace sol
