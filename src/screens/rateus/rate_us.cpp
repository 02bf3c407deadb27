/*
 * Builds the rating prompt, carries out its two answers and, when the store cannot be reached,
 * puts a short note in its place. The layer on show is held in app.layers.rateUsGroup, and opening
 * a prompt or note removes the one before it. Delayed removals compare that handle with the one
 * they were made for, so a late callback leaves a newer layer alone. Either answer starts the
 * pending action at once and has the layer taken away 10 ms later.
 */
#include "screens/rateus/rate_us.h"

#include <array>

#include "app/analytics/fa_module.h"
#include "registry/games_catalogue.h"
#include "app/persistence/save_and_load.h"
#include "app/state/app_art.h"

namespace sol {

namespace {

constexpr const char* kStoreId = "google";

// A template over the event type, so one function serves as both the touch and the tap listener;
// returning true reports the event as handled.
bool consume(const auto&) { return true; }

// Clears the handle as well as the group, so a removal still waiting for this layer finds a
// different handle and skips its work.
void removePrompt(App& app) {
  app.layers.rateUsGroup.removeSelf();
  app.layers.rateUsGroup = {};
}

// The layer is captured when the wait begins. If it has been removed or replaced by the time the
// wait ends, the removal is skipped, but followUp runs all the same.
void removePromptAfter(App& app, double milliseconds, std::function<void()> followUp = {}) {
  app.callbacks.performWithDelay(milliseconds, [&app, own = app.layers.rateUsGroup, followUp = std::move(followUp)] {
    if (app.layers.rateUsGroup == own) removePrompt(app);
    if (followUp) followUp();
  });
}

platform::DisplayObject newPromptLayer(App& app) {
  if (app.layers.rateUsGroup.alive()) removePrompt(app);
  platform::Stage& stage = app.host->stage();
  app.layers.rateUsGroup = stage.newGroup();
  return app.layers.rateUsGroup;
}

void addStars(App& app, const PopupFrame& popup, double headerY) {
  const double W = popup.anchor.width();
  const double H = popup.anchor.height();
  const double x = popup.anchor.x();
  const std::array<std::pair<double, double>, 5> places{
      {{-0.425, 0.265}, {-0.235, 0.175}, {0, 0.125}, {0.235, 0.175}, {0.425, 0.265}}};
  // On an anchor 200 wide and 200 high the stars are 45 across: the outer two sit 85 to either
  // side and 53 below the header, the middle one 25 below it, which makes an arch.
  for (const auto& [dx, dy] : places) {
    newCommonImage(app, popup.layer, "hud_icon_star_big", 0.225 * W, 0.225 * W)
        .setPosition(x + dx * W, headerY + dy * H);
  }
}

// The prompt's layer with its backdrop, frame, header, icon and stars: what
// the prompt and the note that replaces it have in common.
struct PromptFace {
  PopupFrame popup;
  DisplayText header;
  platform::DisplayObject backdrop;
};

PromptFace newPromptFace(App& app) {
  const platform::DisplayObject layer = newPromptLayer(app);
  const platform::Viewport& screen = app.host->viewport();
  // Made before the frame, so it lies beneath it. It takes the actual screen size, not cW by cH,
  // so margins outside the content area are covered too.
  platform::DisplayObject backdrop = app.host->stage().newRect(layer, 0.5 * app.layout.cW, 0.5 * app.layout.cH,
                                                               screen.actualContentWidth, screen.actualContentHeight);
  backdrop.setFillColor(0, 0, 0, 0.35);
  backdrop.setTouchListener(consume<platform::TouchEvent>);
  backdrop.setTapListener(consume<platform::TapEvent>);

  const double side = 0.7 * app.layout.cH;
  const PopupFrame popup{
      layer, createPopup(app, layer, side, side, 0.5 * app.layout.cW, 0.5 * app.layout.cH, "popup_grey_240x240")};
  const double W = popup.anchor.width();
  const double H = popup.anchor.height();
  DisplayText header =
      addPopupHeader(app, popup, app.locs.displayString("TXT_RATEUS_HEADER"), app.textSizes.basicHeaderSize, 0.0525);
  newCommonImage(app, layer, "hud_game_icons_general", 0.375 * W, 0.375 * W)
      .setPosition(popup.anchor.x(), popup.anchor.y() - 0.105 * H);
  addStars(app, popup, header.y());
  return {popup, std::move(header), backdrop};
}

DisplayText addPromptBody(App& app, const PopupFrame& popup, const std::string& text) {
  return newText(app,
                 centredText(app.texts.cutString(text, 35), popup.anchor.x(), popup.anchor.y() + 0.2 * popup.anchor.height(),
                             "font_cow_white_40", app.textSizes.bigBodySize, app.layout.cW),
                 popup.layer);
}

// The store cannot be reached from this device: the prompt comes back with
// a note in its body, in place of pretending the rating went through, so it
// covers no cards. It goes by itself, or at once at a tap.
void showRatingUnavailableNote(App& app) {
  PromptFace face = newPromptFace(app);
  addPromptBody(app, face.popup, app.locs.displayString("TXT_RATEUS_UNAVAILABLE"));
  // Takes the place of the tap listener set by newPromptFace; the touch listener stays. After a
  // tap here the timed removal below finds another handle and does nothing.
  face.backdrop.setTapListener([&app, own = app.layers.rateUsGroup](const platform::TapEvent&) {
    if (app.layers.rateUsGroup == own) removePrompt(app);
    return true;
  });
  removePromptAfter(app, kRatingUnavailableNoteMs);
}

// A "reshuffle" without a game does nothing, and neither does a word that matches no branch.
void runPendingAction(RateUs& rateUs, const std::string& funct, std::optional<GameId> game) {
  App& app = rateUs.app;
  if (funct == "reshuffle") {
    if (game) rateUs.deals.startFreshGame(*game);
  } else if (funct == "backtomain") {
    // The table is emptied at once, while the menu is built only after the wait.
    app.saved.currentTableConfiguration = TableConfiguration{};
    app.callbacks.performWithDelay(10, [&app] {
      app.screens.showOptions();
    });
  }
}

void onRateUsAccept(RateUs& rateUs, const std::string& funct, std::optional<GameId> game) {
  App& app = rateUs.app;
  // Set and saved before the store is asked, so the answer is in the save file whatever the store
  // returns.
  app.saved.settings.didUserRate = true;
  saveGame(app.saved, app.documentsFolder);
  const platform::RatingResult result = app.host->storeRating().show(kStoreId);
  if (app.analytics.faIsActive) faRateUs(app.analytics, app.saved.settings);
  // For "backtomain" this queues the menu's 10 ms wait ahead of the equally long one that swaps
  // the prompt for the note.
  runPendingAction(rateUs, funct, game);
  removePromptAfter(app, 10, [&app, result] {
    if (result == platform::RatingResult::Unavailable) showRatingUnavailableNote(app);
  });
}

void onRateUsLater(RateUs& rateUs, const std::string& funct, std::optional<GameId> game) {
  removePromptAfter(rateUs.app, 10);
  runPendingAction(rateUs, funct, game);
}

PopupButton addAnswer(App& app, const PopupFrame& popup, const char* sequence, const char* labelKey, double side,
                      std::function<void()> action) {
  ButtonOptions options;
  options.sequence = sequence;
  options.label = app.locs.displayString(labelKey);
  options.scale = 0.2;
  options.action = std::move(action);
  PopupButton button = addPopupButton(app, popup, options);
  // 0.65 of its width in from the anchor's left (side -1) or right (+1) edge.
  const double edge = popup.anchor.x() + side * 0.5 * popup.anchor.width();
  // With the anchor centred at 240 and 224 wide, a button 80 wide goes to 352 - 52 = 300 on the
  // right or 128 + 52 = 180 on the left.
  button.sprite.setX(edge - side * 0.65 * button.sprite.contentWidth());
  button.text.setX(button.sprite.x());
  return button;
}

}  // namespace

// The button actions hold rateUs by reference, so it must outlive the prompt; funct and game are
// copied into them.
RateUsPrompt showRateUsPopup(RateUs& rateUs, const std::string& funct, std::optional<GameId> game) {
  App& app = rateUs.app;
  // At any other location an open shared popup is left in place.
  if (app.layers.popupsOverlayGroup.alive() &&
      (app.location == Location::winningScreen || app.location == Location::mainMenu)) {
    removePopupLayer(app, app.layers.popupsOverlayGroup);
  }
  PromptFace face = newPromptFace(app);
  const PopupFrame& popup = face.popup;
  DisplayText body = addPromptBody(app, popup, app.locs.displayString("TXT_RATUS_PLEASE"));

  PopupButton accept = addAnswer(app, popup, "button_wide_green", "TXT_RATEUS_YEAHSURE", 1,
                                 [&rateUs, funct, game] { onRateUsAccept(rateUs, funct, game); });
  PopupButton later = addAnswer(app, popup, "button_wide_red", "TXT_RATEUS_MAYBELATER", -1,
                                [&rateUs, funct, game] { onRateUsLater(rateUs, funct, game); });
  accept.funct = later.funct = funct;
  return {popup, std::move(face.header), std::move(body), std::move(accept), std::move(later)};
}

void RateUs::showRateUsPopup(const std::string& funct, std::optional<GameId> game) {
  // The sol:: is needed: inside the method the plain name finds the method itself, not the free
  // function. The returned handles are dropped, as the prompt lives on in its layer.
  sol::showRateUsPopup(*this, funct, game);
}

}  // namespace sol
