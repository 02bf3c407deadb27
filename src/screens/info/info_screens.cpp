/*
 * Builds the rules, credits and intro popups out of shared popup parts. Each opens its frame
 * first, because the texts, icon and button are placed by the frame's anchor and layer, then adds
 * header, body and an OK button. The returned InfoPopup holds what was built. The OK actions keep
 * a reference to the App, so it must outlive the popup.
 */
#include "screens/info/info_screens.h"

#include <cctype>

#include "registry/games_catalogue.h"
#include "app/persistence/save_and_load.h"
#include "app/state/app_art.h"

namespace sol {
namespace {

// Rules: 420 x 280 at the design size.
constexpr double kRulesWidthShare = 0.875;
constexpr double kRulesHeightShare = 0.875;
// Line limits count bytes, so a line with multi-byte letters holds fewer letters.
constexpr std::size_t kRulesHeaderLineBytes = 80;
constexpr std::size_t kRulesBodyLineBytes = 70;
constexpr std::size_t kIntroBodyLineBytes = 45;

// Closing is left to the action: each caller passes one that calls closePopupAfter.
PopupButton addOkButton(App& app, const PopupFrame& popup, double scale, std::function<void()> action) {
  ButtonOptions options;
  options.sequence = "button_wide_green";
  options.label = app.locs.displayString("TXT_BUTTON_OK");
  options.scale = scale;
  options.action = std::move(action);
  return addPopupButton(app, popup, options);
}

// The plate under the icon at the top right, and the icon on it.
platform::DisplayObject addGameIcon(App& app, const PopupFrame& popup, GameId game) {
  const platform::DisplayObject& anchor = popup.anchor;
  // For an anchor 280 high the plate is 55.56 high and its centre lies 28.06 below the anchor's
  // top, a hair more than half the plate, so the plate stays just inside.
  const double plateHeight = 0.1984375 * anchor.height();
  const double x = anchor.x() + 0.425 * anchor.width();
  const double y = anchor.y() - 0.5 * anchor.height() + 0.505 * plateHeight;
  newCommonImage(app, popup.layer, "hud_info_gameico_placement", 1.1811 * plateHeight, plateHeight)
      .setPosition(x, y);
  platform::DisplayObject icon =
      newCommonImage(app, popup.layer, gameInfo(game).icon, 0.875 * plateHeight, 0.875 * plateHeight);
  icon.setPosition(x, y);
  return icon;
}

// Takes the full text key. The line breaks are set on the finished display text, after a composite
// text has been joined from its parts.
DisplayText addRulesBody(App& app, const PopupFrame& popup, const std::string& key) {
  const platform::DisplayObject& anchor = popup.anchor;
  TextOptions options;
  options.text = app.texts.cutString(app.locs.displayString(key), kRulesBodyLineBytes);
  options.x = anchor.x();
  options.y = anchor.y() + 0.045 * anchor.height();
  options.width = 1.1 * anchor.width();
  options.font = "font_cow_white_40";
  options.fontSize = app.textSizes.basicBodySize + 1;
  options.align = TextAlign::Left;
  options.spacing = 0.5;
  return newText(app, options, popup.layer);
}

// The credits are laid out by hand in the text table: no wrapping.
DisplayText addCreditsBody(App& app, const PopupFrame& popup) {
  return newText(app,
                 centredText(app.locs.displayString("TXT_CREDITS_BODY"), popup.anchor.x(), popup.anchor.y(),
                             "font_cow_white_40", app.textSizes.basicBodySize + 2, app.layout.cW),
                 popup.layer);
}

}  // namespace

InfoPopup showInfoScreen(App& app, GameId game) {
  // "klondike_medium" becomes "KLONDIKE_MEDIUM", which completes both "TXT_INFO_HEADER_" and
  // "TXT_INFO_".
  const std::string key = upperKey(gameKey(game));
  InfoPopup shown;
  shown.popup =
      openPopup(app, kRulesWidthShare * app.layout.cW, kRulesHeightShare * app.layout.cH, "popup_grey_360x240");
  shown.icon = addGameIcon(app, shown.popup, game);
  const std::string header = app.texts.cutString(app.locs.displayString("TXT_INFO_HEADER_" + key), kRulesHeaderLineBytes);
  shown.header = addPopupHeader(app, shown.popup, header, app.textSizes.basicHeaderSize);
  // Moves the header left to make room for the icon: 33.6 on an anchor 336 wide.
  shown.header.setX(shown.popup.anchor.x() - 0.1 * shown.popup.anchor.width());
  shown.body = addRulesBody(app, shown.popup, "TXT_INFO_" + key);
  shown.ok = addOkButton(app, shown.popup, 0.185, [&app] { closePopupAfter(app); });
  return shown;
}

InfoPopup showCreditsScreen(App& app, std::function<void()> afterOk) {
  InfoPopup shown;
  shown.popup = openPopup(app, 0.5 * app.layout.cW, 0.75 * app.layout.cH);
  shown.header =
      addPopupHeader(app, shown.popup, app.locs.displayString("TXT_CREDITS_HEADER"), app.textSizes.bigHeaderSize);
  shown.body = addCreditsBody(app, shown.popup);
  // The closure owns afterOk, because OK is pressed long after this function has returned; 10 is
  // the delay in milliseconds.
  shown.ok = addOkButton(app, shown.popup, 0.2,
                         [&app, afterOk = std::move(afterOk)] { closePopupAfter(app, 10, afterOk); });
  return shown;
}

InfoPopup showIntroScreen(App& app) {
  InfoPopup shown;
  // Both sides come from the screen height, so the popup asked for is square.
  shown.popup = openPopup(app, 0.85 * app.layout.cH, 0.85 * app.layout.cH);
  shown.header =
      addPopupHeader(app, shown.popup, app.locs.displayString("TXT_INTRO_HEADER"), app.textSizes.basicHeaderSize);
  shown.body = addPopupBody(app, shown.popup, app.locs.displayString("TXT_INTRO_BODY"), kIntroBodyLineBytes,
                            app.textSizes.mediumHeaderSize, 0.025 * shown.popup.anchor.height());
  shown.ok = addOkButton(app, shown.popup, 0.185, [&app] {
    // By the time OK is pressed the flag set below is true, so this save records it.
    saveGame(app.saved, app.documentsFolder);
    closePopupAfter(app);
  });
  // Changes memory only; nothing reaches the disk until a save.
  app.saved.gatheredData.tutorial_1_shown = true;
  return shown;
}

}  // namespace sol
