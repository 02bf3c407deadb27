/*
 * Builds the two tip popups and wires up their buttons. Each show function opens a frame, adds the
 * header and body text, then makes its buttons from tipButton and addTipButton. A press runs the
 * button's own answer first and closeTipAndRedraw after it, so the settings are already changed
 * when the table is rebuilt from them. The returned TipPopup holds the pieces of the popup just
 * opened.
 */
#include "table/tips/tip_popups.h"

#include <algorithm>

#include "app/state/app_art.h"
#include "app/state/card_size.h"

namespace sol {
namespace {

constexpr std::size_t kControlsBodyLineBytes = 50;
constexpr std::size_t kVisibilityBodyLineBytes = 45;

// Whatever the answer, the tip goes and the table is built again around it.
void closeTipAndRedraw(App& app) {
  closePopupAfter(app);
  // The lambda holds a reference and reads currentTableConfiguration when the delay ends, so the
  // redraw shows the deal as it is then, not as it was at the press.
  app.callbacks.performWithDelay(15, [&app] { app.screens.updateTableViewFrame(app.saved.currentTableConfiguration, "start"); });
}

// The answer is a plain function pointer, so a lambda passed here cannot capture and works on the
// app it is given. An action already set in the options is replaced.
PopupButton addTipButton(App& app, const PopupFrame& popup, ButtonOptions options, void (*answer)(App& app)) {
  options.action = [&app, answer] {
    answer(app);
    closeTipAndRedraw(app);
  };
  return addPopupButton(app, popup, options);
}

ButtonOptions tipButton(const App& app, const char* sequence, const char* labelKey, double scale, double xShare,
                        const char* funct) {
  ButtonOptions options;
  options.sequence = sequence;
  options.label = app.locs.displayString(labelKey);
  options.scale = scale;
  options.xShare = xShare;
  options.funct = funct;
  return options;
}

// Level with the header, or lower where that would take them over the
// frame's top line (the popup is nearly as tall as the screen).
void addGeneralIcons(App& app, const TipPopup& tip) {
  // The y axis points down and y is the icon's centre, hence the half side. With a side of 100 and
  // the inner top line at 20, the icons sit at 70 even if the header is at 60.
  const double side = 0.175 * tip.popup.anchor.width();
  const double y = std::max(tip.header.y(), tip.popup.anchor.y() - innerHalfHeight(tip.popup) + 0.5 * side);
  for (const double xShare : {-0.4, 0.4}) {
    newCommonImage(app, tip.popup.layer, "hud_game_icons_general", side, side)
        .setPosition(tip.popup.anchor.x() + xShare * tip.popup.anchor.width(), y);
  }
}

// The size is stored before returnCardSize, which gets the settings to work from. The flag is set
// for either size, so No ends the offer as Yes does.
void answerCardSize(App& app, const char* size) {
  app.saved.settings.cardSize = size;
  returnCardSize(app.saved.settings, app.layout, app.art);
  app.saved.settings.visibilityTut = true;
}

}  // namespace

TipPopup showControlsTutorial(App& app) {
  TipPopup tip;
  tip.popup = openPopup(app, 0.975 * app.layout.cH, 0.975 * app.layout.cH);
  tip.header =
      addPopupHeader(app, tip.popup, app.locs.displayString("TXT_HOWTOPLAY_HEADER"), app.textSizes.bigHeaderSize);
  addGeneralIcons(app, tip);
  tip.body = addPopupBody(app, tip.popup, app.locs.displayString("TXT_HOWTOPLAY_BODY"), kControlsBodyLineBytes,
                          app.textSizes.bigBodySize, 0.025 * tip.popup.anchor.height());
  tip.ok = addTipButton(app, tip.popup, tipButton(app, "button_wide_green", "TXT_BUTTON_OK", 0.185, 0, "ok"),
                        [](App& a) { a.saved.settings.controlsTut = true; });
  return tip;
}

TipPopup showVisibilityTutorial(App& app) {
  TipPopup tip;
  tip.popup = openPopup(app, 0.55 * app.layout.cW, 0.775 * app.layout.cH);
  tip.header = addPopupHeader(app, tip.popup, app.locs.displayString("TXT_VISIBILITYTUT_HEADER"),
                              app.textSizes.basicHeaderSize + 1);
  tip.body = addPopupBody(app, tip.popup, app.locs.displayString("TXT_VISIBILITYTUT_BODY"), kVisibilityBodyLineBytes,
                          app.textSizes.basicBodySize + 1);
  tip.ok = addTipButton(app, tip.popup, tipButton(app, "button_wide_green", "TXT_YES", 0.2, 0.25, "yes"),
                        [](App& a) { answerCardSize(a, "small"); });
  tip.no = addTipButton(app, tip.popup, tipButton(app, "button_wide_red", "TXT_NO", 0.2, -0.25, "no"),
                        [](App& a) { answerCardSize(a, "large"); });
  return tip;
}

}  // namespace sol
