/*
 * Matches the selection in moveStack with the pictures of the last redraw and alters only what is
 * drawn. showCardMarker enlarges the selected cards and lays the lead's shadow under the whole
 * run, while showHints asks the placement questions about possible targets and marks the top card
 * or the bare slot. A marker's handle is kept with the card or slot it marks, which is how
 * removeOldHints finds it again.
 */
#include "table/view/hints.h"

#include "app/state/app_art.h"
#include "table/layout/table_layout.h"
#include "table/rules/rules_for.h"
#include "table/view/table_pictures.h"

namespace sol {
namespace {

const TableConfiguration& dealOf(const TableEngine& engine) { return engine.app.saved.currentTableConfiguration; }

// The size as drawn, scale included, so an enlarged card gives its enlarged box.
Box shownBox(const platform::DisplayObject& picture) {
  return {{picture.x(), picture.y()}, picture.width() * picture.xScale(), picture.height() * picture.yScale()};
}

// A place that shows nothing (a hidden slot, such as spiderette's foundations
// on the stock's place) gets no marker: it would cover what lies there.
void markPicture(App& app, const platform::DisplayObject& target, platform::DisplayObject& marker) {
  if (!target.alive() || !target.isVisible()) return;
  // The handle is overwritten below; without this, an earlier marker would stay on the table with
  // nothing left to remove it by.
  marker.removeSelf();
  const Box box = hintMarkerBox(shownBox(target));
  marker = newCommonImage(app, app.layers.mainGameGroup, kHintMarkerFrame, box.width, box.height);
  marker.setPosition(box.centre.x, box.centre.y);
}

void markCard(TableEngine& engine, const CardRecord& card) {
  for (CardImage& picture : engine.view.pictures.card) {
    // The number tells cards of equal face apart; by face alone, both would be marked.
    if (picture.face == card.face && picture.specialNumber == card.number) {
      markPicture(engine.app, picture.picture, picture.hintMarker);
    }
  }
}

// Counts from 0, unlike the placement questions, and ignores an index without a slot.
void markSlot(TableEngine& engine, std::vector<SlotImage>& slots, std::size_t index) {
  if (index < slots.size()) markPicture(engine.app, slots[index].picture, slots[index].hintMarker);
}

// Columns and foundations: the top card when the place holds cards, else its
// slot.
void markZoneTops(TableEngine& engine, const CardLists& zone, std::vector<SlotImage>& slots,
                  const std::function<bool(int)>& acceptsEmpty, bool testTopCard) {
  // With testTopCard a filled place is judged by its top card, as columns are. Without it, as for
  // foundations, the same question serves filled and empty places, and only the picture that gets
  // the marker differs.
  for (std::size_t i = 0; i < zone.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    if (zone[i].empty()) {
      if (acceptsEmpty(index)) markSlot(engine, slots, i);
    } else if (testTopCard ? engine.placement.canBePlacedOnCard(zone[i].back().face, zone[i].back().number)
                           : acceptsEmpty(index)) {
      markCard(engine, zone[i].back());
    }
  }
}

// Returns null for a card without a picture. The pointer holds only until the list of card
// pictures is changed.
CardImage* findPicture(TableEngine& engine, const CardRecord& card) {
  for (CardImage& picture : engine.view.pictures.card) {
    if (picture.face == card.face && picture.specialNumber == card.number) return &picture;
  }
  return nullptr;
}

// The step from one card to the next along the lead's fan at the last
// redraw; straight down by the overlap where the zone does not fan.
platform::Point fanStepOfLead(const TableEngine& engine, const CardRecord& lead) {
  const TableLayout& layout = engine.view.pictures.layout;
  const CardGeometry* card = layout.card(lead.face, lead.number);
  const SlotGeometry* slot = card != nullptr ? layout.slot(card->zone, card->zoneIndex) : nullptr;
  platform::Point step = slot != nullptr ? slot->fanStep : platform::Point{};
  // With an overlap of 0.25 and cards 80 high, the step is 20 straight down.
  if (step.x == 0 && step.y == 0) step.y = engine.app.layout.cardOverlap * layout.cardHeight;
  return step;
}

void stretchLeadShadow(TableEngine& engine, CardImage& lead, std::size_t selected) {
  const Box shown = shownBox(lead.picture);
  const platform::Point step = fanStepOfLead(engine, {lead.face, true, lead.specialNumber});
  // The fan steps were measured at normal size, hence the selection scale. Three selected cards
  // stretch the shadow by two scaled steps times 0.92; a single card gives 0, which leaves the
  // shadow as large as the card.
  const double stretch = static_cast<double>(selected - 1) * kSelectionScale * 0.92;
  const double d = 2 * kCardShadowDepth;
  // The depth moves the shadow right and down without changing its size.
  const platform::Rect rect{shown.left() + d, shown.top() + d, shown.width + stretch * step.x,
                            shown.height + stretch * step.y};
  placePicture(lead.shadow, boxFromRect(rect));
  lead.shadow.setVisible(true);
}

}  // namespace

void showCardMarker(TableEngine& engine) {
  const CardList& selection = dealOf(engine).moveStack;
  for (std::size_t i = 0; i < selection.size(); ++i) {
    CardImage* picture = findPicture(engine, selection[i]);
    if (picture == nullptr) continue;
    // The current scale is multiplied, not replaced, so a second call on the same pictures would
    // enlarge them again.
    picture->picture.setScale(picture->picture.xScale() * kSelectionScale, picture->picture.yScale() * kSelectionScale);
    if (i == 0) {
      // Runs after the lead is enlarged, because the shadow takes its size from the picture as
      // drawn.
      stretchLeadShadow(engine, *picture, selection.size());
    } else {
      // The lead's stretched shadow already lies under the whole run, so the other cards show none
      // of their own.
      picture->shadow.setVisible(false);
    }
  }
}

void showHints(TableEngine& engine) {
  const TableConfiguration& deal = dealOf(engine);
  if (deal.moveStack.empty()) return;  // every rule refuses an empty selection
  TablePictures& pictures = engine.view.pictures;
  PlacementQuestions& placement = engine.placement;
  markZoneTops(engine, deal.columns, pictures.columnPosition,
               [&placement](int column) { return placement.canBePlacedOnColumn(column); }, true);
  markZoneTops(engine, deal.base, pictures.basePosition,
               [&placement](int base) { return placement.canBePlacedOnBase(base); }, false);
  // A longer selection gets no cell marked, even when cells are free. For a single card an empty
  // cell is enough, and no placement question is asked.
  if (deal.moveStack.size() == 1) {
    for (std::size_t i = 0; i < deal.emptyCell.size(); ++i) {
      if (deal.emptyCell[i].empty()) markSlot(engine, pictures.emptyCellPosition, i);
    }
  }
  if (rulesFor(deal.game).wasteTopsAreTargets) {
    for (const CardList& waste : deal.pileshow) {
      // An empty waste is skipped before back() is read and gets no marker on its slot.
      if (!waste.empty() && engine.placement.canBePlacedOnCard(waste.back().face, waste.back().number)) {
        markCard(engine, waste.back());
      }
    }
  }
}

void removeOldHints(TableEngine& engine) {
  TablePictures& pictures = engine.view.pictures;
  for (CardImage& card : pictures.card) {
    card.hintMarker.removeSelf();
    // The handle is emptied too, so that no card refers to a marker that is gone.
    card.hintMarker = {};
  }
  // These are the slot lists that showHints can mark. If another zone's slots are marked one day,
  // their list must be added here, or those markers would stay on the table.
  for (std::vector<SlotImage>* slots :
       {&pictures.basePosition, &pictures.emptyCellPosition, &pictures.columnPosition}) {
    for (SlotImage& slot : *slots) {
      slot.hintMarker.removeSelf();
      slot.hintMarker = {};
    }
  }
}

}  // namespace sol
