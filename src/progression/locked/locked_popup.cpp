/*
 * Builds the popups for a game that is still locked and carries out their buttons. The locked
 * popup offers Back and a video; the video button tries the primary source, then the backup, and
 * falls back to the no-video popup when neither has one. A shown video leads to a fresh deal,
 * which is marked in the saved table while the game itself stays locked. The button actions keep
 * references to the LockedGame or its App, so both must outlive an open popup.
 */
#include "progression/locked/locked_popup.h"

#include "app/analytics/fa_module.h"
#include "registry/games_catalogue.h"
#include "app/persistence/save_and_load.h"
#include "app/state/app_art.h"
#include "progression/levels/levels.h"

namespace sol {

namespace {

// Describes one button for addButton. Sizes and positions are in layout units, except that scale
// is further multiplied by the layout's own factor.
struct ButtonLook {
  const char* sequence;
  std::string label;
  double scale;
  double lift;  // button heights between the frame's bottom edge and its centre
  double x;
  const char* font;
  double labelSize;
  std::function<void()> action;
};

PopupButton addButton(App& app, const PopupFrame& popup, ButtonLook look) {
  const platform::DisplayObject& anchor = popup.anchor;
  platform::DisplayObject sprite = newCommonSprite(app, popup.layer, look.sequence);
  sprite.setScale(look.scale * app.layout.scor, look.scale * app.layout.scor);
  // The height is read after scaling, so lift counts in button heights as drawn: 1 puts the centre
  // a full height above the frame's bottom edge, which leaves half a button of space below it.
  const double y = anchor.y() + 0.5 * anchor.height() - look.lift * sprite.contentHeight();
  sprite.setPosition(look.x, y);
  sprite.setName(look.label);  // a button is found by what it says
  makeTwoFrameButton(app, sprite, std::move(look.action));
  DisplayText label =
      newText(app, centredText(look.label, look.x, y, look.font, look.labelSize, app.layout.cW), popup.layer);
  return {sprite, std::move(label), ""};
}

// The line width is the whole layout rather than the popup, so in practice lines break where the
// text has its own line breaks.
DisplayText addUnwrappedBody(App& app, const PopupFrame& popup, const std::string& text, double size) {
  return newText(app, centredText(text, popup.anchor.x(), popup.anchor.y(), "font_cow_white_40", size, app.layout.cW),
                 popup.layer);
}

void backFromLocked(LockedGame& locked) {
  App& app = locked.app;
  // The location is taken when Back is pressed, not when the popup opened, and is kept for the
  // callback that runs after the close delay. Outside a deal the callback does nothing.
  const bool inDeal = app.location == Location::game;
  closePopupAfter(app, 10, [&app, inDeal] {
    if (inDeal) app.screens.showOptions();  // the deal stays saved for the continue card
  });
}

// The popup's close is scheduled first, so that it does not stay over the new deal. The video is
// logged with the location that holds before startFreshGame is called.
void dealAfterVideo(LockedGame& locked, const std::function<void()>& showVideo, GameId game) {
  closePopupAfter(locked.app, 10);
  showVideo();
  faPlayVideo(locked.app.analytics, locked.app.location);
  locked.deals.startFreshGame(game);
  // Marked, and saved so, for the next start to offer it though the game is locked.
  TableConfiguration& deal = locked.app.saved.currentTableConfiguration;
  // The mark goes only on a table of the requested game; if the current table holds another one,
  // neither it nor the save is touched.
  if (deal.game == game) {
    deal.videoDeal = true;
    saveGame(locked.app.saved, locked.app.documentsFolder);
  }
}

}  // namespace

// Without a game the popup is finished after its centred Back button. With one, Back is moved
// aside and the video button is added next to it.
LockedPopup showLockedInfoScreen(LockedGame& locked, std::optional<GameId> game) {
  App& app = locked.app;
  const bool comingSoon = !game;
  const double side = 0.6 * app.layout.cH;
  const PopupFrame popup = openPopup(app, side, side);
  DisplayText header = addPopupHeader(app, popup, app.locs.displayString(comingSoon ? "TXT_CSOON" : "TXT_LOCKED"),
                                      app.textSizes.basicHeaderSize);
  platform::DisplayObject padlock =
      newCommonImage(app, popup.layer, "hud_icon_lock", 0.075 * app.layout.cH, 0.075 * app.layout.cH);
  padlock.setPosition(popup.anchor.x() + 0.4 * side, header.y());
  padlock.setRotation(-20);

  // The game is dereferenced only in the second branch, where it is known to be present. For
  // alaska the first line ends in level 3.
  const std::string body =
      comingSoon ? app.locs.displayString("TXT_COMINGSOON_BODY")
                 : app.locs.displayString("TXT_UNLOCK_P1") + std::to_string(levelThatOpens(*game)) + "\n\n" +
                       app.locs.displayString("TXT_ADS_POPUP_BODY");
  DisplayText bodyText = addUnwrappedBody(app, popup, body, app.textSizes.basicBodySize);

  const std::string backLabel = app.locs.displayString("TXT_BUTTON_BACK");
  ButtonLook back{"button_wide_red", backLabel,         0.185, 1,
                  popup.anchor.x(),  "oswald_brown_40", 9,     [&locked] { backFromLocked(locked); }};
  PopupButton backButton = addButton(app, popup, back);
  LockedPopup shown{popup, std::move(header), std::move(bodyText), backButton, std::nullopt};
  if (comingSoon) return shown;

  // Beside the offer the two stand as every pair of popup buttons does, a
  // quarter of the anchor's width left and right of its centre: inside the
  // frame, and apart (on the frame's edge Back would stick out over it, and
  // on the anchor's edge it would overlap a centred video button).
  const double quarter = 0.25 * popup.anchor.width();
  shown.back.sprite.setX(popup.anchor.x() - quarter);
  // The label is a separate object from the sprite and does not follow it, so it has to be moved
  // as well.
  shown.back.text.setX(shown.back.sprite.x());
  // The game is copied into the action, because the parameter is gone by the time the button is
  // tapped.
  ButtonLook video{"button_wide",
                   app.locs.displayString("TXT_ADS_POPUP_SHOW"),
                   0.185,
                   1,
                   popup.anchor.x() + quarter,
                   "oswald_brown_40",
                   9,
                   [&locked, played = *game] { playVideoAd(locked, played); }};
  shown.video = addButton(app, popup, video);
  // The button carries the key of the offered game, while Back keeps an empty one.
  shown.video->funct = std::string(gameKey(*game));
  return shown;
}

void playVideoAd(LockedGame& locked, GameId game) {
  App& app = locked.app;
  // A missing host counts as a real device. On a simulator the conditions below stop at their
  // first operand, so neither source is even asked and the no-video popup follows.
  const bool simulator = app.host != nullptr && app.host->device().isSimulator();
  if (!simulator && locked.ads.isPrimaryVideoAvailable()) {
    dealAfterVideo(locked, locked.ads.showPrimaryVideo, game);
  } else if (!simulator && locked.ads.isBackupVideoAvailable()) {
    dealAfterVideo(locked, locked.ads.showBackupVideo, game);
  } else {
    faNoVideo(app.analytics, app.location);
    // The locked popup is not closed here, unlike on the video path: the new popup's layer takes
    // its place.
    showNoVideoPopup(locked);
  }
}

// Made from its own layer and frame instead of openPopup, as it uses a different background and a
// slightly larger side: 0.65 of the layout height against 0.6.
NoVideoPopup showNoVideoPopup(LockedGame& locked) {
  App& app = locked.app;
  const double side = 0.65 * app.layout.cH;
  const platform::DisplayObject layer = openPopupLayer(app, 0.05);
  const PopupFrame popup{
      layer, createPopup(app, layer, side, side, 0.5 * app.layout.cW, 0.5 * app.layout.cH, "popup_grey_240x240")};
  DisplayText header =
      addPopupHeader(app, popup, app.locs.displayString("TXT_NOADS_HEADER"), app.textSizes.basicHeaderSize);
  DisplayText body = addUnwrappedBody(app, popup, app.locs.displayString("TXT_NOADS_BODY"), app.textSizes.bigBodySize);
  ButtonLook back{"button_wide_red",
                  app.locs.displayString("TXT_BUTTON_BACK"),
                  0.2,
                  0.85,
                  popup.anchor.x(),
                  // Labelled as every other Back button, not in the body's white.
                  "oswald_brown_40",
                  10,
                  [&app] {
                    // The layer may have gone between the popup's opening and the tap, so a close
                    // is scheduled only while one is there.
                    if (app.layers.popupsOverlayGroup.alive()) closePopupAfter(app, 50);
                  }};
  PopupButton backButton = addButton(app, popup, back);
  return {popup, std::move(header), std::move(body), std::move(backButton)};
}

}  // namespace sol
