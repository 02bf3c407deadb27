/*
 * Opens the popup that offers to finish the deal, or waits while another popup is open. Both
 * buttons first remove the popup layer; Skip then starts the win animation, while No has marked
 * the deal as asked and updates the table view.
 */
#include "table/offer/complete_offer.h"

#include "app/popup/popup.h"
#include "app/state/app_art.h"
#include "table/view/after_move.h"

namespace sol {
namespace {

constexpr double kBackdropAlpha = 0.05;
constexpr double kButtonScale = 0.2;
constexpr double kButtonLift = 0.85;

void whitenBackdrop(platform::DisplayObject layer) {
  // Relies on the backdrop being the first child of the layer that openPopupLayer returns.
  platform::DisplayObject backdrop = layer.child(0);
  backdrop.setFillColor(1, 1, 1, kBackdropAlpha);
  backdrop.setTapListener({});  // touches stop here; taps pass
}

ButtonOptions offerButton(App& app, const char* sequence, const char* label, double xShare, const char* funct) {
  ButtonOptions options;
  options.sequence = sequence;
  options.label = app.locs.displayString(label);
  options.xShare = xShare;
  options.scale = kButtonScale;
  options.lift = kButtonLift;
  options.funct = funct;
  return options;
}

void openOffer(TableEngine& engine) {
  App& app = engine.app;
  engine.cancelAllAnimations();
  platform::DisplayObject layer = openPopupLayer(app, kBackdropAlpha);
  whitenBackdrop(layer);
  const double side = 0.7 * app.layout.cH;
  const PopupFrame popup{
      layer, createPopup(app, layer, side, side, 0.5 * app.layout.cW, 0.5 * app.layout.cH, "popup_grey_240x240")};
  addPopupHeader(app, popup, app.locs.displayString("TXT_AUTOCOMPLETE_HEADER"), app.textSizes.basicHeaderSize - 1);

  // The offer's body carries its own line breaks and is not wrapped.
  newText(app,
          centredText(app.locs.displayString("TXT_AUTOCOMPLETE_BODY"), popup.anchor.x(), popup.anchor.y(),
                      "font_cow_white_40", app.textSizes.basicBodySize + 2, app.layout.cW),
          layer);

  // The button actions run after openOffer has returned, so they hold the engine by pointer and
  // the layer by value; the engine must outlive the popup.
  TableEngine* table = &engine;
  ButtonOptions skip = offerButton(app, "button_wide_green", "TXT_SKIP", 0.25, "yes");
  skip.action = [table, layer] {
    removePopupLayer(table->app, layer);
    table->win.showWinningAnimation("pointsScatter");
  };
  addPopupButton(app, popup, skip);
  ButtonOptions no = offerButton(app, "button_wide_red", "TXT_NO", -0.25, "no");
  no.action = [table, layer] {
    App& owner = table->app;
    // Set before the table view is updated, so that the update already finds the deal marked and
    // the offer does not come straight back.
    owner.saved.currentTableConfiguration.askedToComplete = true;
    removePopupLayer(owner, layer);
    owner.screens.updateTableViewFrame(owner.saved.currentTableConfiguration, "");
  };
  addPopupButton(app, popup, no);
}

}  // namespace

void askToCompleteDeal(TableEngine& engine) {
  // Tested before the popup check, so a closed deal does not start waiting for a popup either.
  if (engine.win.closedDealGame()) return;  // a won deal is not offered again
  if (engine.app.layers.popupsOverlayGroup.alive()) {
    waitForPopupToClose(engine);  // the player's popup stays until closed
    return;
  }
  openOffer(engine);
}

}  // namespace sol
