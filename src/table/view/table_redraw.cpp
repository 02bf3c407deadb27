/*
 * Rebuilds the card table's pictures from the deal record and hands a changed deal on to the
 * after-move step. updateTableViewFrame is the entry for a change and calls redrawTable, then
 * afterTableChange. redrawTable clears what the last redraw left, computes the layout, and makes
 * slots, cards and buttons in that order, keeping the results in engine.view. Start and relayout
 * modes also replace the table layer and its background, while other modes keep them.
 */
#include "table/view/table_redraw.h"

#include <array>
#include <iostream>

#include "app/state/app_art.h"
#include "app/state/card_size.h"
#include "table/hud/game_hud.h"
#include "table/view/after_move.h"
#include "table/view/hints.h"
#include "table/view/table_pictures.h"

namespace sol {
namespace {

constexpr double kSymbolAlpha = 0.1;
constexpr double kLightAlpha = 0.105;
constexpr int kLightRestFrames = 450;

void removeCardPictures(TablePictures& pictures) {
  for (auto it = pictures.card.rbegin(); it != pictures.card.rend(); ++it) {
    it->shadow.removeSelf();
    it->picture.removeSelf();
  }
  pictures.card.clear();
}

// Only the shadows go; the slot entries stay in their lists. Resetting the handle keeps an entry
// from pointing at a removed shadow.
void removeFanShadows(TablePictures& pictures) {
  for (std::vector<SlotImage>* slots :
       {&pictures.columnPosition, &pictures.basePosition, &pictures.pileShownPosition, &pictures.emptyCellPosition,
        &pictures.reservePosition, &pictures.pilePosition}) {
    for (SlotImage& slot : *slots) {
      slot.shadow.removeSelf();
      slot.shadow = {};
    }
  }
}

void clearSlotLists(TablePictures& pictures) {
  pictures.columnPosition.clear();
  pictures.basePosition.clear();
  pictures.pileShownPosition.clear();
  pictures.emptyCellPosition.clear();
  pictures.reservePosition.clear();
  pictures.pilePosition.clear();
}

void drawBackground(App& app) {
  const platform::Viewport& screen = app.host->viewport();
  platform::DisplayObject background =
      newCommonImage(app, app.layers.mainGameGroup, app.saved.settings.pickedBackground, screen.actualContentWidth,
                     screen.actualContentHeight);
  background.setPosition(app.layout.cW / 2, app.layout.cH / 2);
  enrichBackground(app);
}

// Problems are only printed. The redraw goes on with the places the layout could make, so a short
// record still shows a table.
void reportProblems(const TableLayout& layout) {
  for (const std::string& problem : layout.problems) std::cerr << "solitaire: table: " << problem << "\n";
}

// Steps 1-9: nothing of the last redraw is left but the table layer (and,
// outside "start", its background and buttons).
void clearLastRedraw(TableEngine& engine, bool start) {
  App& app = engine.app;
  // Card tweens are cancelled while their pictures still exist. The flag is cleared after that, so
  // a cancel handler cannot leave it set.
  engine.cancelCardAnimations();
  app.transiting = false;
  // Comes before the layout and the pictures, so a card size changed since the last redraw shows
  // in this one.
  returnCardSize(app.saved.settings, app.layout, app.art);
  app.location = Location::game;
  if (start) {
    app.layers.mainGameGroup.removeSelf();
    app.layers.mainGameGroup = app.host->stage().newGroup();
  }
  app.layers.cardMoveGroup.removeSelf();
  removeOldHints(engine);
  removeCardPictures(engine.view.pictures);
  removeFanShadows(engine.view.pictures);
  // Made after the table layer in either case, so the group for moving cards is the newer of the
  // two.
  app.layers.cardMoveGroup = app.host->stage().newGroup();
}

}  // namespace

LayoutInputs tableLayoutInputs(const App& app) {
  LayoutInputs inputs;
  inputs.cW = app.layout.cW;
  inputs.cH = app.layout.cH;
  // Without a host the actual sizes keep the defaults of LayoutInputs.
  if (app.host != nullptr) {
    inputs.actualWidth = app.host->viewport().actualContentWidth;
    inputs.actualHeight = app.host->viewport().actualContentHeight;
  }
  inputs.cardHR = app.layout.cardHR;
  inputs.cardOverlap = app.layout.cardOverlap;
  // Any setting other than "small" gets the big band, so "large" and an unknown word are treated
  // alike.
  inputs.indexBand = app.saved.settings.cardSize == "small" ? kSmallFaceIndexBand : kBigFaceIndexBand;
  return inputs;
}

void redrawTable(TableEngine& engine, TableConfiguration& deal, std::string_view mode) {
  App& app = engine.app;
  const bool relayout = mode == kRelayoutMode;
  const bool start = mode == kStartMode || relayout;
  clearLastRedraw(engine, start);
  TablePictures& pictures = engine.view.pictures;
  if (start) {
    drawBackground(app);
    // The slot pictures belonged to the table layer that clearLastRedraw has just replaced, so
    // removeTableSlots below finds empty lists. In a plain redraw the lists are still full and it
    // takes the old pictures away.
    clearSlotLists(pictures);
  }
  pictures.layout = computeTableLayout(deal, tableLayoutInputs(app));
  reportProblems(pictures.layout);
  app.layout.oneSpaceWidth = pictures.layout.oneSpaceWidth;
  pictures.card.clear();
  removeTableSlots(engine);
  // Slots come before cards because each card is laid above everything made before it.
  createTableSlots(engine, pictures.layout);
  createCardImages(engine, pictures.layout);
  releaseUnusedCardSheet(app.art);
  showCardMarker(engine);
  if (start) {
    createGameHud(engine);
  } else {
    updateUndoButton(engine);
  }
  if (app.saved.settings.hints) showHints(engine);
}

void updateTableViewFrame(TableEngine& engine, TableConfiguration& deal, std::string_view mode) {
  // A won deal's table stays as its win sequence leaves it until it is replaced.
  if (engine.win.closedDealGame()) return;
  redrawTable(engine, deal, mode);
  afterTableChange(engine, deal, mode);
}

void enrichBackground(App& app) {
  using Row = std::array<std::string_view, 6>;
  constexpr std::string_view D = "hud_symbol_DB_128x128", S = "hud_symbol_S_128x128", H = "hud_symbol_HB_128x128",
                             W = "hud_symbol_W_128x128";
  // The number beside a row is how many symbols it draws. A five-symbol row leaves its sixth name
  // empty, and the loop stops before reading it.
  constexpr std::array<std::pair<Row, int>, 5> rows{{{{D, S, H, W, D, S}, 6},
                                                     {{S, D, W, H, S}, 5},
                                                     {{D, H, W, D, S, H}, 6},
                                                     {{S, D, H, W, H}, 5},
                                                     {{H, W, D, S, H, W}, 6}}};
  const double aW = app.host->viewport().actualContentWidth;
  const double aH = app.host->viewport().actualContentHeight;
  const double s = 0.1 * app.layout.cH;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto& [symbols, m] = rows[r];
    const bool inset = r % 2 == 1;
    // The second and fourth rows start further in. With aW 700 and s 100, e is 600 / 6 / 2 = 50,
    // so their first symbol sits at x 100 instead of 50.
    const double e = inset ? (aW - s) / (m + 1) / 2 : 0;
    const double step = (aW - 2 * (s + e)) / (m - 1);
    for (int k = 0; k < m; ++k) {
      platform::DisplayObject symbol =
          newCommonImage(app, app.layers.mainGameGroup, symbols[static_cast<std::size_t>(k)], s, s);
      // With cH 1000 the rows sit at y 100, 300, 500, 700 and 900.
      symbol.setPosition(s / 2 + e + k * step, 0.1 * app.layout.cH + static_cast<double>(r) * 0.2 * app.layout.cH);
      symbol.setAlpha(kSymbolAlpha);
    }
  }
  SweepingLight& light = app.menuView.backgroundLightSweep;
  light.object = newCommonImage(app, app.layers.mainGameGroup, "hud_effect_bklight", 0.225 * app.layout.cW, aH);
  // Starts left of the table: with cW 1000 the light is 225 wide and placed at x -300.
  light.initX = -0.3 * app.layout.cW;
  light.object.setPosition(light.initX, aH / 2);
  light.object.setAlpha(kLightAlpha);
  light.time = kLightRestFrames;
}

}  // namespace sol
