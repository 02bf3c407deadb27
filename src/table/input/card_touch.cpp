/*
 * Turns touches on card pictures into table changes and shows them. onCardTap sorts events by
 * phase; a tap resolves its target on release, while a drag resolves it once the finger has moved
 * far enough and then only moves the lifted pictures. Dropping on a target feeds a second Ended
 * event through onCardTap, so a drop and a tap follow the same rules. The deal's moveStack holds
 * the selection and app.dragging tells the two kinds of release apart. Several displays depend on
 * the animation setting, because the closing step of a tap may redraw the table itself.
 */
#include "table/input/table_input.h"

#include <cmath>

#include "table/animation/card_pictures.h"
#include "table/animation/stack_transition.h"
#include "table/change/app_table.h"
#include "table/input/drop_target.h"
#include "table/input/shake.h"
#include "table/moves/table_touch.h"
#include "table/moves/touch_closing.h"
#include "table/rules/rules_for.h"
#include "table/view/fan_shadows.h"
#include "table/view/hints.h"
#include "table/view/after_move.h"

namespace sol {
namespace {

using Kind = TableChange::Kind;
using Phase = platform::TouchPhase;

constexpr double kLeadBelowFinger = 0.4;  // of a card height

TableConfiguration& dealOf(TableEngine& engine) { return engine.app.saved.currentTableConfiguration; }
bool animationsOn(const TableEngine& engine) { return engine.app.saved.settings.movementanimations; }
void redraw(TableEngine& engine) { engine.app.screens.updateTableViewFrame(dealOf(engine), ""); }

// --- The selection's pictures ------------------------------------------------

std::vector<CardImage*> liftedPictures(TableEngine& engine) {
  std::vector<CardImage*> lifted;
  for (const CardRecord& card : dealOf(engine).moveStack) {
    CardImage* image = findCardImage(engine.view.pictures, card.face, card.number);
    if (image != nullptr && image->picture.parent() == engine.app.layers.cardMoveGroup) lifted.push_back(image);
  }
  return lifted;
}

void createMoveStack(TableEngine& engine) {
  for (const CardRecord& card : dealOf(engine).moveStack) {
    if (CardImage* image = findCardImage(engine.view.pictures, card.face, card.number)) {
      engine.app.layers.cardMoveGroup.insert(image->picture);
    }
  }
}

void followFinger(TableEngine& engine, double x, double y) {
  const std::vector<CardImage*> lifted = liftedPictures(engine);
  const double depth = kCardShadowDepth;
  // Counts down from the last card; testing before the decrement keeps the unsigned index from
  // wrapping. With a card height of 100 and an overlap of 0.2, the third card (i = 2) lies 40 + 40
  // = 80 below the finger.
  for (std::size_t i = lifted.size(); i-- > 0;) {
    CardImage& image = *lifted[i];
    const double h = image.picture.contentHeight();
    const double step = static_cast<double>(i) * h * engine.app.layout.cardOverlap;
    image.picture.setPosition(x, y + kLeadBelowFinger * h + step);
    image.shadow.setPosition(x + depth, y + depth);
  }
  // The lead is read below, and front() on an empty vector is undefined.
  if (lifted.empty()) return;
  CardImage& lead = *lifted.front();
  // Half the height difference lines up the top edges: a shadow of 160 behind a card of 100 moves
  // down by 30, and then by the shadow depth.
  const double gap = (lead.shadow.contentHeight() - lead.picture.contentHeight()) / 2;
  lead.shadow.setY(lead.picture.y() + gap + depth);
}

// --- What a change shows ------------------------------------------------------

bool dealtOntoColumns(const TableChange& change) {
  for (const Transition& transition : change.transitions) {
    const DestinationMode mode = transition.destination.mode;
    if (mode == DestinationMode::dealtOntoColumns || mode == DestinationMode::dealtFourPasses) return true;
  }
  return false;
}

bool reshuffled(const TableChange& change) {
  return !change.transitions.empty() && change.transitions.front().destination.mode == DestinationMode::shuffleMontana;
}

// A stock action: its sound, then its animation or (animations off, or
// nothing to fly) a redraw. `closes` is false at a drag start, whose
// release is still to come.
void showStockAction(TableEngine& engine, const TableChange& change, bool closes) {
  App& app = engine.app;
  const bool columns = dealtOntoColumns(change);
  if (reshuffled(change)) app.sound.playSound("card_tap");
  if (animationsOn(engine)) {
    if (columns) app.sound.playSound("card_shuffle");
    if (!animateTransitions(engine, change.transitions)) redraw(engine);
    return;
  }
  // A reshuffle has already played its tap above, so it is excluded here to avoid a second sound.
  if (!reshuffled(change) && !change.transitions.empty()) app.sound.playSound(columns ? "card_flip" : "card_tap");
  // A tap leaves the redraw to closeTheTap, which a drag start does not reach.
  if (!closes) redraw(engine);
}

void showSelection(TableEngine& engine, bool dragStart) {
  if (dragStart) {
    // Lifting comes first: followFinger moves only pictures that are in the move group.
    createMoveStack(engine);
    showCardMarker(engine);
    updateColumnsShadows(engine);
    updateReserveShadow(engine);
    showHints(engine);
  } else if (animationsOn(engine)) {
    redraw(engine);  // with animations off the closing redraw shows it
  }
}

void showChange(TableEngine& engine, const TableChange& change, bool dragStart) {
  switch (change.kind) {
    case Kind::selected:
      showSelection(engine, dragStart);
      break;
    case Kind::revealed:
      animateTransitions(engine, change.transitions);  // a turn is animated whatever the setting
      break;
    case Kind::moved:
      if (animationsOn(engine)) {
        animateTransitions(engine, change.transitions);
      } else {
        // Only the sound belongs here; the cards' new places are not drawn by this branch.
        engine.app.sound.playSound("card_tap");
      }
      break;
    case Kind::dealt:
      showStockAction(engine, change, !dragStart);
      break;
    case Kind::illegal:
      shakeMoveStack(engine, change.shaken);
      break;
    case Kind::deselected:
      // With animations off, a tap leaves this to its closing step, just as for a selection.
      if (animationsOn(engine) || dragStart) redraw(engine);
      break;
    case Kind::nothing:
    case Kind::followedUp:
      break;
  }
}

// Finishes a tap with either a redraw or the reaction to a win, never both; closeTouch decides
// which from the deal and the animation setting.
void closeTheTap(TableEngine& engine) {
  AppTable table(engine.app);
  const TouchClosing closing = closeTouch(table.play.deal, table.sink, animationsOn(engine));
  if (closing.redraw) {
    redraw(engine);
    return;
  }
  reactToWin(engine, closing.reaction);
}

// --- Phases ---------------------------------------------------------------------

// A card below the lead in the lead's own column: the run would land where
// it lies already, which is no move (no snapshot, no points).
bool backOntoItsColumn(const TableConfiguration& deal, const TouchTarget& target) {
  if (deal.moveStack.empty() || target.kind != TouchTarget::Kind::card) return false;
  if (rulesFor(deal.game).columnCardTouch != ColumnCardTouch::placement) return false;
  const CardRecord& lead = deal.moveStack.front();
  const CardPosition leadAt = returnCardPosition(deal, lead.face, lead.number);
  const CardPosition at = returnCardPosition(deal, target.face, target.number);
  // With the lead at column 4 and cPos 3, a target at column 4 and cPos 2 matches; cPos 3 or
  // another column does not.
  return leadAt.column > 0 && at.column == leadAt.column && at.cPos < leadAt.cPos;
}

void touchOn(TableEngine& engine, const platform::DisplayObject& picture, bool dragStart) {
  const std::optional<TouchTarget> target = touchTargetOf(engine.view.pictures, picture);
  // A picture that stands for no touch target changes nothing and shows nothing.
  if (!target) return;
  AppTable table(engine.app);
  TableConfiguration& deal = table.play.deal;
  const TableChange change =
      backOntoItsColumn(deal, *target) ? dropOnNothing(deal) : onTableTouch(table.play, *target);
  showChange(engine, change, dragStart);
}

void onMoved(TableEngine& engine, const platform::TouchEvent& event) {
  App& app = engine.app;
  const bool far = std::abs(event.x - event.xStart) > kDragThreshold || std::abs(event.y - event.yStart) > kDragThreshold;
  if (!far) return;
  // A drag starts only with an empty selection. If a card was already selected by a tap, moving
  // the finger does nothing and the release counts as a tap.
  if (dealOf(engine).moveStack.empty() && !app.dragging) {
    touchOn(engine, event.target, true);
    // Set whatever the touch did, so a stock dealt at the drag start is not dealt again by the
    // next move event.
    app.dragging = true;
  } else if (app.dragging) {
    followFinger(engine, event.x, event.y);
  }
}

void onEnded(TableEngine& engine, const platform::TouchEvent& event) {
  App& app = engine.app;
  app.host->touch().setFocus({}, event.id);
  // Stops a shake still running before the release changes or redraws the cards.
  app.host->tweens().cancelTag(kShakeTag);
  if (app.dragging) {
    // Must be cleared before the drop is passed on: onCardTap comes back to this function, which
    // would otherwise take the drag branch again without end.
    app.dragging = false;
    const platform::DisplayObject below = returnDropTarget(engine.view.pictures, dealOf(engine).moveStack, event.x, event.y);
    if (below.isNull()) {
      // The returned change is not needed, since the full redraw shows the result.
      dropOnNothing(app.saved.currentTableConfiguration);
      redraw(engine);
      return;
    }
    // Carries no coordinates, because the tap branch reads only the target and the id.
    platform::TouchEvent drop;
    drop.phase = Phase::Ended;
    drop.target = below;
    drop.id = event.id;
    onCardTap(engine, drop);
    return;
  }
  touchOn(engine, event.target, false);
  closeTheTap(engine);
}

}  // namespace

bool onCardTap(TableEngine& engine, const platform::TouchEvent& event) {
  App& app = engine.app;
  if (engine.win.closedDealGame()) {
    // A won deal takes no touch; one that began before only ends.
    if (event.phase == Phase::Ended || event.phase == Phase::Cancelled) {
      // Gives back the focus taken when the touch began, which would otherwise keep later events
      // on this picture.
      app.host->touch().setFocus({}, event.id);
      app.dragging = false;
    }
    return true;
  }
  switch (event.phase) {
    case Phase::Began:
      // With the focus, move and end events keep coming to this picture after the finger leaves
      // it, which dragging relies on.
      app.host->touch().setFocus(event.target, event.id);
      break;
    case Phase::Moved:
      onMoved(engine, event);
      break;
    case Phase::Cancelled:
      app.host->touch().setFocus({}, event.id);
      app.dragging = false;
      break;
    case Phase::Ended:
      onEnded(engine, event);
      break;
  }
  return true;
}

}  // namespace sol
