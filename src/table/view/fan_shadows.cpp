/*
 * Refits the shadows of columns and reserve to the cards that stay while others are lifted, sent
 * or turned. The usual path counts a place's cards in the deal record, leaves out those on their
 * way and lets coverCards shape the shadow from the last redraw's geometry. Games with
 * singleCardPlaceShadows only have shadows hidden, and a reserve that fans sideways can give up a
 * card at either end.
 */
#include "table/view/fan_shadows.h"

#include <optional>

#include "records/card_position.h"
#include "table/games/games.h"
#include "table/view/table_pictures.h"

namespace sol {
namespace {

const TableConfiguration& dealOf(const TableEngine& engine) { return engine.app.saved.currentTableConfiguration; }

// Cards of a zone list entry, 0 for an entry the record lacks.
int cardsIn(const CardLists& lists, int index) {
  // Places count from 1. The test for less than 1 comes first, so that no negative index is cast
  // to an unsigned one.
  if (index < 1 || static_cast<std::size_t>(index) > lists.size()) return 0;
  return static_cast<int>(lists[static_cast<std::size_t>(index) - 1].size());
}

// Shapes a fan shadow to cover the first `cards` cards of its place.
void coverCards(TableEngine& engine, SlotImage& slot, int cards) {
  const TableLayout& layout = engine.view.pictures.layout;
  const SlotGeometry* geometry = layout.slot(slot.zone, slot.position);
  // A place without geometry, or one whose shadow is gone, is left as it is.
  if (geometry == nullptr || !slot.shadow.alive()) return;
  if (cards <= 0) {
    slot.shadow.setVisible(false);
    return;
  }
  Box box = fanShadowBox(*geometry, cards, layout.oneSpaceWidth, layout.cardHeight, kCardShadowDepth);
  placePicture(slot.shadow, box);
}

void hideMontanaShadows(TableEngine& engine) {
  const TableConfiguration& deal = dealOf(engine);
  for (SlotImage& slot : engine.view.pictures.columnPosition) {
    const int index = slot.columnNumber;
    const bool holds = cardsIn(deal.columns, index) > 0;
    // Without a selection the shadow goes at every place. The continue also keeps front() below
    // from being called on an empty list.
    if (deal.moveStack.empty() || !holds) {
      slot.shadow.setVisible(false);
      continue;
    }
    const CardList& place = deal.columns[static_cast<std::size_t>(index) - 1];
    if (place.front().face == deal.moveStack.front().face) slot.shadow.setVisible(false);
  }
}

// The reserve slot when its fan shadow has cards to lie under while one is
// lifted or sent; with at most one card the shadow is hidden, and without a
// reserve slot there is nothing to do.
SlotImage* reserveToShade(TableEngine& engine) {
  std::vector<SlotImage>& slots = engine.view.pictures.reservePosition;
  if (slots.empty()) return nullptr;
  if (dealOf(engine).reserve.size() <= 1) {
    slots.front().shadow.setVisible(false);
    return nullptr;
  }
  return &slots.front();
}

bool reserveFansSideways(const TableConfiguration& deal) {
  // A game without a definition counts as one that does not fan sideways.
  const GameDefinition* game = findGameDefinition(deal.game);
  return game != nullptr && game->flags.reserveShadowFansSideways;
}

// The sideways reserve's shadow under its cards from `first` (1-based) on.
void coverSidewaysFrom(TableEngine& engine, SlotImage& slot, int first, int cards) {
  // Here cards is how many to cover, not the last card's index. The shadow is first shaped as if
  // it began at card 1, then moved by first - 1 fan steps: first 2 with 4 cards covers cards 2 to
  // 5.
  coverCards(engine, slot, cards);
  const SlotGeometry* geometry = engine.view.pictures.layout.slot(ZoneKind::reserve, 1);
  if (first <= 1 || geometry == nullptr || !slot.shadow.alive()) return;
  const double shift = (first - 1) * geometry->fanStep.x;
  slot.shadow.setX(slot.shadow.x() + shift);
}

}  // namespace

void hideShadowsOfPlacesLeft(TableEngine& engine, const CardList& cards) {
  std::vector<SlotImage>& columns = engine.view.pictures.columnPosition;
  for (const CardRecord& card : cards) {
    // Asks the last redraw's layout, not the deal record, because the record may already hold the
    // card at its new place while the picture still lies on the old one.
    const CardGeometry* was = engine.view.pictures.layout.card(card.face, card.number);
    if (was == nullptr || was->zone != ZoneKind::column) continue;
    // An index of 0 would wrap to a huge number here, which the bounds test below turns away.
    const auto index = static_cast<std::size_t>(was->zoneIndex - 1);
    if (index < columns.size()) columns[index].shadow.setVisible(false);
  }
}

void updateColumnsShadows(TableEngine& engine) {
  const TableConfiguration& deal = dealOf(engine);
  const GameDefinition* game = findGameDefinition(deal.game);
  if (game != nullptr && game->flags.singleCardPlaceShadows) {
    hideMontanaShadows(engine);
    return;
  }
  CardPosition lead;
  if (!deal.moveStack.empty())
    lead = returnCardPosition(deal, deal.moveStack.front().face, deal.moveStack.front().number);
  for (SlotImage& slot : engine.view.pictures.columnPosition) {
    if (!slot.shadow.alive()) continue;
    const int m = cardsIn(deal.columns, slot.position);
    // cPos counts from 1 and the lead is lifted with all cards after it: in a column of 7 with the
    // lead at 5, 7 - 5 + 1 = 3 are lifted and the shadow covers 4.
    const int lifted = lead.column == slot.position ? m - lead.cPos + 1 : 0;
    coverCards(engine, slot, m - lifted);
  }
}

void updateReserveShadow(TableEngine& engine) {
  SlotImage* reserve = reserveToShade(engine);
  if (reserve == nullptr) return;
  SlotImage& slot = *reserve;
  const TableConfiguration& deal = dealOf(engine);
  const int m = static_cast<int>(deal.reserve.size());
  if (!reserveFansSideways(deal)) {
    coverCards(engine, slot, m - 1);  // the top card is lifted or on its way
    return;
  }
  const std::optional<Card> lead =
      deal.moveStack.empty() ? std::nullopt : std::optional<Card>(deal.moveStack.front().face);
  // An empty optional equals no card, so without a selection the last branch covers the whole
  // reserve. With 5 cards, lifting the last leaves the shadow under 1 to 4, lifting the first
  // leaves it under 2 to 5.
  if (lead == deal.reserve.back().face) {
    coverSidewaysFrom(engine, slot, 1, m - 1);
  } else if (lead == deal.reserve.front().face) {
    coverSidewaysFrom(engine, slot, 2, m - 1);
  } else {
    coverSidewaysFrom(engine, slot, 1, m);
  }
}

void updateRevealReserveShadow(TableEngine& engine) {
  SlotImage* reserve = reserveToShade(engine);
  if (reserve == nullptr) return;
  const TableConfiguration& deal = dealOf(engine);
  const int m = static_cast<int>(deal.reserve.size());
  // A sideways fan keeps its full shadow, any other leaves out the top card. As reserveToShade
  // returns null for one card or none, m is at least 2 and m - 1 never reaches zero.
  coverCards(engine, *reserve, reserveFansSideways(deal) ? m : m - 1);
}

}  // namespace sol
