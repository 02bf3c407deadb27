/*
 * Finds the picture under a point and, the other way round, the card or slot a picture stands for.
 * Both searches go through the cards first and then through the slot lists in the order slotLists
 * gives, so a card wins over the slot it covers.
 */
#include "table/input/drop_target.h"

#include <array>
#include <cmath>

#include "table/animation/card_pictures.h"

namespace sol {
namespace {

using Slot = TouchTarget::Kind;

// Positions are centres: a picture 40 wide at x 100 takes in 80 to 120, both ends included.
bool contains(const platform::DisplayObject& picture, double x, double y) {
  if (!picture.alive()) return false;
  return std::abs(x - picture.x()) <= picture.contentWidth() / 2 &&
         std::abs(y - picture.y()) <= picture.contentHeight() / 2;
}

// The order decides which slot wins where two overlap. The pointers refer into the given pictures
// and are valid only as long as those are.
std::array<const std::vector<SlotImage>*, 6> slotLists(const TablePictures& pictures) {
  return {&pictures.columnPosition,    &pictures.basePosition,    &pictures.pileShownPosition,
          &pictures.emptyCellPosition, &pictures.reservePosition, &pictures.pilePosition};
}

Slot slotKind(const SlotImage& slot) {
  // The zone is tested before the name, so a stock slot is recognised whatever it is called.
  if (slot.zone == ZoneKind::stock) return Slot::stockSlot;
  if (slot.name == "column") return Slot::columnSlot;
  if (slot.name == "base") return Slot::baseSlot;
  if (slot.name == "empty") return Slot::cellSlot;
  if (slot.name == "reserve") return Slot::reserveSlot;
  return Slot::unnamedSlot;
}

}  // namespace

platform::DisplayObject returnDropTarget(const TablePictures& pictures, const CardList& selection, double x,
                                         double y) {
  for (auto it = pictures.card.rbegin(); it != pictures.card.rend(); ++it) {
    // Without the exclusion, a dragged card lying under the finger would be found as its own
    // destination.
    if (!showsOneOf(*it, selection) && contains(it->picture, x, y)) return it->picture;
  }
  for (const std::vector<SlotImage>* slots : slotLists(pictures)) {
    for (auto it = slots->rbegin(); it != slots->rend(); ++it) {
      if (contains(it->picture, x, y)) return it->picture;
    }
  }
  return {};
}

std::optional<TouchTarget> touchTargetOf(const TablePictures& pictures, const platform::DisplayObject& picture) {
  for (const CardImage& image : pictures.card) {
    // Pictures are compared by identity, not by place, so hidden or overlapping ones cannot be
    // confused.
    if (image.picture == picture) return TouchTarget::card(image.face, image.specialNumber);
  }
  for (const std::vector<SlotImage>* slots : slotLists(pictures)) {
    for (const SlotImage& slot : *slots) {
      if (slot.picture == picture) return TouchTarget::slot(slotKind(slot), slot.position);
    }
  }
  return std::nullopt;
}

}  // namespace sol
