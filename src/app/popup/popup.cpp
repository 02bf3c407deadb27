/*
 * Builds the modal popup with its contents and takes it down again. openPopup clears the previous
 * layer, lays a backdrop that swallows touches, adds the frame and hands back the layer with an
 * anchor rectangle. The header, body and button helpers place their items relative to that anchor
 * and insert them into that layer, so removing the layer removes them too. The open layer is
 * shared through app.layers.popupsOverlayGroup, replaced on opening and cleared on removal.
 * Buttons act on release, and closePopupAfter delays the removal so that it falls outside the
 * button's own touch handler.
 */
#include "app/popup/popup.h"

#include "app/state/app_art.h"

namespace sol {
namespace {

constexpr int kCentrePieces = 8;

platform::DisplayObject framePiece(App& app, platform::DisplayObject group, std::string_view frameBase,
                                   std::string_view piece, double width, double height, double x, double y) {
  platform::DisplayObject image =
      newCommonImage(app, std::move(group), std::string(frameBase) + std::string(piece), width, height);
  image.setPosition(x, y);
  return image;
}

// Returning true marks the event as handled, so it goes no further down. The auto parameter lets
// one function serve both touches and taps.
bool consume(const auto&) { return true; }

}  // namespace

TextOptions centredText(const std::string& text, double x, double y, const char* font, double size, double width) {
  TextOptions options;
  options.text = text;
  options.x = x;
  options.y = y;
  options.width = width;
  options.font = font;
  options.fontSize = size;
  options.align = TextAlign::Center;
  return options;
}

void keepTextBetween(DisplayText& text, double left, double right) {
  const BitmapText* layout = text.layout();
  // Without a layout, a positive width or any room, the ratio below has no meaning or divides by
  // zero, so the text stays as it is.
  if (!layout || layout->width() <= 0 || right <= left) return;
  // Scales by room over width: a text 300 wide at size 30, kept between 100 and 300, gets size 20.
  if (layout->width() > right - left) text.setFontSize(layout->fontSize() * (right - left) / layout->width());
  // Measured after the resize, which moves both edges. A text that fits the room can cross one
  // side at most, so a single shift is enough.
  const platform::Rect box = text.raw().contentBounds();
  if (box.right() > right) {
    text.setX(text.x() - (box.right() - right));
  } else if (box.x < left) {
    text.setX(text.x() + (left - box.x));
  }
}

platform::DisplayObject createPopup(App& app, platform::DisplayObject group, double w, double h, double x, double y,
                                    std::string_view frameBase) {
  framePiece(app, group, frameBase, "_left", 0.1 * w, h, x - 0.45 * w, y);
  framePiece(app, group, frameBase, "_right", 0.1 * w, h, x + 0.45 * w, y);
  platform::DisplayObject anchor = app.host->stage().newRect(group, x, y, 0.8 * w, h);
  anchor.setFillColor(0, 0, 0, 0.025);
  // Pieces 0.125 w wide at steps of 0.1 w overlap by 0.025 w, which leaves no gaps. They run from
  // 0.4 w left of the centre, where the left cap ends, to 0.425 w right of it, slightly over the
  // right cap.
  for (int i = 0; i < kCentrePieces; ++i) {
    framePiece(app, group, frameBase, "_center", 0.125 * w, h, x - 0.3375 * w + i * 0.1 * w, y);
  }
  return anchor;
}

platform::DisplayObject openPopupLayer(App& app, double backdropAlpha) {
  // Must come before the field is overwritten below, as the field is this function's handle to the
  // old layer.
  removePopupLayer(app, app.layers.popupsOverlayGroup);
  platform::Stage& stage = app.host->stage();
  app.layers.popupsOverlayGroup = stage.newGroup();
  const platform::Viewport& screen = app.host->viewport();
  // The layer's first child, so the frame and contents added later lie above it.
  platform::DisplayObject backdrop =
      stage.newRect(app.layers.popupsOverlayGroup, 0.5 * app.layout.cW, 0.5 * app.layout.cH, screen.actualContentWidth,
                    screen.actualContentHeight);
  backdrop.setFillColor(0, 0, 0, backdropAlpha);
  backdrop.setTouchListener(consume<platform::TouchEvent>);
  backdrop.setTapListener(consume<platform::TapEvent>);
  return app.layers.popupsOverlayGroup;
}

PopupFrame openPopup(App& app, double w, double h, std::string_view frameBase) {
  platform::DisplayObject layer = openPopupLayer(app);
  platform::DisplayObject anchor = createPopup(app, layer, w, h, 0.5 * app.layout.cW, 0.5 * app.layout.cH, frameBase);
  return {layer, anchor};
}

DisplayText addPopupHeader(App& app, const PopupFrame& popup, const std::string& text, double fontSize,
                           double heightShare) {
  const platform::DisplayObject& anchor = popup.anchor;
  // y grows downwards: an anchor 192 high centred at 160 has its top at 64, and the default share
  // puts the header at about 74.5.
  const double top = anchor.y() - 0.5 * anchor.height();
  return newText(
      app, centredText(text, anchor.x(), top + heightShare * anchor.height(), "header_gold", fontSize, app.layout.cW),
      popup.layer);
}

DisplayText addPopupBody(App& app, const PopupFrame& popup, const std::string& text, std::size_t lineBytes,
                         double fontSize, double yOffset) {
  const platform::DisplayObject& anchor = popup.anchor;
  return newText(app, centredText(app.texts.cutString(text, lineBytes), anchor.x(), anchor.y() + yOffset,
                                  "font_cow_white_40", fontSize, app.layout.cW),
                 popup.layer);
}

PopupButton addPopupButton(App& app, const PopupFrame& popup, const ButtonOptions& options) {
  const platform::DisplayObject& anchor = popup.anchor;
  platform::DisplayObject sprite = newCommonSprite(app, popup.layer, options.sequence);
  // Scaled before the position is worked out, because the lift multiplies the height as drawn.
  sprite.setScale(options.scale * app.layout.scor, options.scale * app.layout.scor);
  // The comparison is strict, so a scale of exactly 0.2 already counts as large and gets 0.85.
  const double lift = options.lift.value_or(options.scale < 0.2 ? 1.0 : 0.85);
  const double x = anchor.x() + options.xShare * anchor.width();
  const double y = anchor.y() + 0.5 * anchor.height() - lift * sprite.contentHeight();
  sprite.setPosition(x, y);
  sprite.setName(options.label);  // a button is found by what it says
  makeTwoFrameButton(app, sprite, options.action);
  // The label is a separate text in the layer, not a child of the sprite. It is made after the
  // sprite to lie over it, and the sprite's scale does not affect its size.
  DisplayText label =
      newText(app, centredText(options.label, x, y, "oswald_brown_40", options.labelSize, app.layout.cW), popup.layer);
  return {sprite, std::move(label), options.funct};
}

void makeTwoFrameButton(App& app, platform::DisplayObject button, std::function<void()> action, bool playsSound) {
  // Shared because std::function may copy the listener, and each copy has to see the same press.
  auto pressed = std::make_shared<bool>(false);
  button.setTouchListener([&app, button, action = std::move(action), playsSound,
                           pressed](const platform::TouchEvent& event) mutable {
    platform::TouchDispatcher& touch = app.host->touch();
    switch (event.phase) {
      case platform::TouchPhase::Began:
        *pressed = true;
        touch.setFocus(button, event.id);
        button.setFrame(2);
        break;
      case platform::TouchPhase::Moved:
        break;
      case platform::TouchPhase::Cancelled:
      case platform::TouchPhase::Ended: {
        // Read before the flag is cleared. The action comes last, when flag, frame and focus are
        // settled, since it may remove this button or open another popup.
        const bool acts = *pressed && event.phase == platform::TouchPhase::Ended;
        *pressed = false;
        button.setFrame(1);
        touch.setFocus({}, event.id);
        if (acts && playsSound) app.sound.playSound("button_press");
        if (acts && action) action();
        break;
      }
    }
    return true;
  });
}

// The layer is taken by value because openPopupLayer passes the field itself: through a reference,
// clearing the field would empty the handle before removeSelf.
void removePopupLayer(App& app, platform::DisplayObject layer) {
  if (app.layers.popupsOverlayGroup == layer) app.layers.popupsOverlayGroup = {};
  layer.removeSelf();
}

void closePopupAfter(App& app, double milliseconds, std::function<void()> followUp) {
  // The layer is copied now, not looked up when the timer fires, so the close stays tied to this
  // popup. The follow-up runs after the removal and can open a new one.
  app.callbacks.performWithDelay(milliseconds,
                                 [&app, own = app.layers.popupsOverlayGroup, followUp = std::move(followUp)] {
                                   removePopupLayer(app, own);
                                   if (followUp) followUp();
                                 });
}

}  // namespace sol
