/*
 * Turns a computed layout into display objects: slot pictures with their touch listeners, cards
 * with their shadows, and the fan shadows beneath them. Old slots are removed first, then slots
 * are made, then cards, because making cards looks up the slots to hang fan shadows on. Slots are
 * found by their place in the zone's list, so the layout must give each zone's slots in index
 * order starting at 1. The listeners keep the engine's address and read its handler at each touch,
 * so handlers may change after drawing but the engine must outlive the pictures.
 */
#include "table/view/table_pictures.h"

#include <array>

#include "app/display/sheet_binding.h"
#include "app/state/app_art.h"
#include "records/card_name.h"

namespace sol {
namespace {

// Zone and index must both match, because the index starts again at 1 in each zone.
bool holdsCards(const SlotGeometry& slot, const TableLayout& layout) {
  for (const CardGeometry& card : layout.cards) {
    if (card.zone == slot.zone && card.zoneIndex == slot.index) return true;
  }
  return false;
}

// Where a touch on a slot goes: the table's card handler for the named
// places, montana's stock to the empty-pile handler, any other stock to the
// stock handler; wastes take no touches.
void listenOnSlot(TableEngine& engine, SlotImage& slot) {
  TableEngine* table = &engine;
  if (slot.zone == ZoneKind::stock) {
    if (slot.name == "pile") {
      slot.picture.setTouchListener([table](const platform::TouchEvent& e) { return table->onEmptyPileTap(e); });
    } else {
      slot.picture.setTouchListener([table](const platform::TouchEvent& e) { return table->onStockSlotTap(e); });
    }
  } else if (!slot.name.empty()) {
    slot.picture.setTouchListener([table](const platform::TouchEvent& e) { return table->onCardTap(e); });
  }
}

SlotImage makeSlot(TableEngine& engine, const SlotGeometry& geometry) {
  App& app = engine.app;
  SlotImage slot;
  slot.zone = geometry.zone;
  slot.name = std::string(geometry.name);
  // Positions count from 1, so the third free cell carries 3, and 0 marks a nameless slot.
  slot.position = slot.name.empty() ? 0 : geometry.index;
  slot.columnNumber = geometry.columnNumber;
  slot.children = geometry.children;
  slot.row = geometry.row;
  slot.picture = newCommonImage(app, app.layers.mainGameGroup, geometry.frame, geometry.box.width, geometry.box.height);
  slot.picture.setPosition(geometry.box.centre.x, geometry.box.centre.y);
  slot.picture.setVisible(geometry.visible);
  // The listener is chosen from the slot's zone and name, so both must be filled in before this
  // call.
  listenOnSlot(engine, slot);
  return slot;
}

// Takes a 1-based index: 7 gives element 6, while 0, a negative number or one past the end gives
// null. The pointer holds only until the list grows or is cleared.
SlotImage* slotOf(TablePictures& pictures, ZoneKind zone, int index) {
  std::vector<SlotImage>& list = slotList(pictures, zone);
  if (index < 1 || static_cast<std::size_t>(index) > list.size()) return nullptr;
  return &list[static_cast<std::size_t>(index) - 1];
}

// Column cards lie on their fan shadow, reserve cards on the reserve's;
// every other card shows its own.
bool showsOwnShadow(ZoneKind zone) { return zone != ZoneKind::column && zone != ZoneKind::reserve; }

CardImage makeCard(TableEngine& engine, const CardGeometry& geometry) {
  App& app = engine.app;
  CardImage card;
  card.face = geometry.face;
  // A card lying face down takes the back the player picked, so its name tells nothing of its
  // face. Code that looks for a card must compare face and number instead.
  card.name = geometry.showsFace ? faceFrame(geometry.face) : app.saved.settings.cardReversePickedByUser;
  card.specialNumber = geometry.number;
  card.position = std::string(geometry.position);
  const Box& box = geometry.box;
  card.picture =
      newFrameImage(app.host->stage(), app.layers.mainGameGroup, app.art.cardsSheet, card.name, box.width, box.height);
  card.picture.setPosition(box.centre.x, box.centre.y);
  TableEngine* table = &engine;
  card.picture.setTouchListener([table](const platform::TouchEvent& e) { return table->onCardTap(e); });
  const double d = kCardShadowDepth;
  // The shadow has the card's own size and is shifted by the same depth in x and y, so it shows
  // along two edges only.
  const Box shadowBox{{box.centre.x + d, box.centre.y + d}, box.width, box.height};
  card.shadow = newShadowPicture(app, shadowBox, showsOwnShadow(geometry.zone), kCardShadowAlpha);
  // The shadow was made after the picture and would cover it, so the card is lifted above it here.
  card.picture.toFront();
  return card;
}

void makeFanShadow(TableEngine& engine, const SlotGeometry& geometry) {
  SlotImage* slot = slotOf(engine.view.pictures, geometry.zone, geometry.index);
  if (slot == nullptr) return;
  // Assigning drops the old handle without removing its picture, so this must run at most once for
  // a slot after the lists are rebuilt. Unlike a card's shadow at 0.5, a fan shadow keeps the
  // default alpha of 1.
  slot->shadow = newShadowPicture(engine.app, geometry.fanShadow.box, geometry.fanShadow.visible);
}

// The fan shadow that goes under a zone before its first card: every column
// that holds cards, and the reserve always (hidden while empty).
void makeFanShadowsBefore(TableEngine& engine, const TableLayout& layout, ZoneKind zone, int index) {
  // Zones whose slots have no fan shadow in the layout pass through here without making anything.
  for (const SlotGeometry& slot : layout.slots) {
    if (slot.zone != zone || slot.index != index || !slot.hasFanShadow) continue;
    if (zone == ZoneKind::reserve || holdsCards(slot, layout)) makeFanShadow(engine, slot);
  }
}

}  // namespace

std::string faceFrame(Card card) { return cardName(card); }

std::vector<SlotImage>& slotList(TablePictures& pictures, ZoneKind zone) {
  switch (zone) {
    case ZoneKind::column:
      return pictures.columnPosition;
    case ZoneKind::foundation:
      return pictures.basePosition;
    case ZoneKind::waste:
      return pictures.pileShownPosition;
    case ZoneKind::cell:
      return pictures.emptyCellPosition;
    case ZoneKind::reserve:
      return pictures.reservePosition;
    case ZoneKind::stock:
      break;
  }
  // The stock leaves the switch to arrive here, so the function has a return for every path.
  return pictures.pilePosition;
}

const std::vector<SlotImage>& slotList(const TablePictures& pictures, ZoneKind zone) {
  // Without the cast this would call itself for ever; it picks the overload above, which only
  // selects a list and changes nothing.
  return slotList(const_cast<TablePictures&>(pictures),
                  zone);  // NOLINT: same lists, read only
}

platform::DisplayObject newShadowPicture(App& app, const Box& box, bool visible, double alpha) {
  platform::DisplayObject shadow = newCommonImage(app, app.layers.mainGameGroup, kShadowFrame, box.width, box.height);
  shadow.setPosition(box.centre.x, box.centre.y);
  shadow.setAlpha(alpha);
  shadow.setVisible(visible);
  return shadow;
}

void placePicture(platform::DisplayObject& picture, const Box& box) {
  picture.setSize(box.width, box.height);
  picture.setPosition(box.centre.x, box.centre.y);
}

void removeTableSlots(TableEngine& engine) {
  constexpr std::array zones{ZoneKind::column, ZoneKind::foundation, ZoneKind::waste,
                             ZoneKind::cell,   ZoneKind::reserve,    ZoneKind::stock};
  for (ZoneKind zone : zones) {
    std::vector<SlotImage>& list = slotList(engine.view.pictures, zone);
    for (SlotImage& slot : list) {
      // The shadow handle may already be empty here, since a redraw drops the fan shadows before
      // it removes the slots.
      slot.shadow.removeSelf();
      slot.picture.removeSelf();
    }
    list.clear();
  }
}

void createTableSlots(TableEngine& engine, const TableLayout& layout) {
  for (const SlotGeometry& geometry : layout.slots) {
    slotList(engine.view.pictures, geometry.zone).push_back(makeSlot(engine, geometry));
  }
}

void createCardImages(TableEngine& engine, const TableLayout& layout) {
  std::vector<CardImage>& cards = engine.view.pictures.card;
  const CardGeometry* previous = nullptr;
  for (const CardGeometry& geometry : layout.cards) {
    // A new zone begins when the zone or its index differs from the card before, as from column 1
    // to column 2. This relies on the layout listing the cards of one place together; a place
    // split in two would get a second fan shadow and lose the handle of the first.
    const bool newZone =
        previous == nullptr || previous->zone != geometry.zone || previous->zoneIndex != geometry.zoneIndex;
    if (newZone) makeFanShadowsBefore(engine, layout, geometry.zone, geometry.zoneIndex);
    cards.push_back(makeCard(engine, geometry));
    previous = &geometry;
  }
  // An empty reserve still gets its (hidden) fan shadow.
  for (const SlotGeometry& slot : layout.slots) {
    // The loop above reaches only places that hold a card, so a reserve without cards is caught
    // here. The check on its cards keeps a filled reserve from getting two shadows.
    if (slot.zone == ZoneKind::reserve && slot.hasFanShadow && !holdsCards(slot, layout)) makeFanShadow(engine, slot);
  }
}

}  // namespace sol
