/*
 * Finds card pictures by their record, swaps a picture for its face, and fits a column's shadow to
 * the cards lying on it. The functions work on the pictures held by the engine's view.
 */
#include "table/animation/card_pictures.h"

#include "app/display/sheet_binding.h"
#include "table/view/table_pictures.h"

namespace sol {

CardImage* findCardImage(TablePictures& pictures, Card face, int number) {
  for (CardImage& image : pictures.card) {
    // Number and face must both match; a card with no picture gives null.
    if (image.specialNumber == number && image.face == face) return &image;
  }
  return nullptr;
}

bool showsOneOf(const CardImage& image, const CardList& cards) {
  for (const CardRecord& card : cards) {
    if (card.number == image.specialNumber && card.face == image.face) {
      return true;
    }
  }
  return false;
}

platform::DisplayObject replaceByFace(TableEngine& engine, CardImage& image, double width) {
  App& app = engine.app;
  const std::string frame = faceFrame(image.face);
  platform::DisplayObject old = image.picture;
  platform::DisplayObject face = newFrameImage(app.host->stage(), app.layers.cardMoveGroup, app.art.cardsSheet, frame,
                                               width, width * app.layout.cardHR);
  face.setPosition(old.x(), old.y());
  // The old picture is hidden, not removed, and handles copied earlier still refer to it. touchlis
  // is cleared below because no listener is set here on the new one.
  old.setVisible(false);
  image.picture = face;
  image.name = frame;
  image.touchlis = false;
  return face;
}

void coverColumnCards(TableEngine& engine, int column, int cards) {
  TablePictures& pictures = engine.view.pictures;
  // Columns count from 1, and a number outside the table is ignored.
  if (column < 1 || static_cast<std::size_t>(column) > pictures.columnPosition.size()) return;
  SlotImage& slot = pictures.columnPosition[static_cast<std::size_t>(column) - 1];
  const SlotGeometry* geometry = pictures.layout.slot(ZoneKind::column, column);
  if (!slot.shadow.alive() || geometry == nullptr) return;
  // An empty column has no fan to shade, so its shadow is hidden.
  if (cards <= 0) {
    slot.shadow.setVisible(false);
    return;
  }
  const Box box =
      fanShadowBox(*geometry, cards, pictures.layout.oneSpaceWidth, pictures.layout.cardHeight, kCardShadowDepth);
  placePicture(slot.shadow, box);
}

}  // namespace sol
