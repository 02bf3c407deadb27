/*
 * Builds the settings popup and carries out its controls. The tick boxes write to
 * app.saved.settings as they are released, while the pickers keep their choice in the sprite's
 * frame until OK reads it. A snapshot of the look is taken before the controls are built, and OK
 * compares it with the settings after the pickers have been applied, to decide whether a rebuild
 * is needed. The handles in SettingsScreen and SettingsPicker are copied into the button actions,
 * so they must be filled in before those actions are made.
 */
#include "screens/settings/settings_screen.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "app/audio/music_and_sounds.h"
#include "app/persistence/save_and_load.h"
#include "app/state/app_art.h"
#include "app/state/card_size.h"
#include "screens/info/info_screens.h"

namespace sol {
namespace {

constexpr double kControlScale = 0.185;
// On an anchor 300 wide the controls stand 22.5 left of its centre, their labels a further 75 left
// at 97.5, and the pickers 97.5 right of it.
constexpr double kControlXShare = -0.075;  // of the anchor's width from its centre
constexpr double kLabelXShare = -0.25;     // from the control's centre
constexpr double kPickerXShare = 0.325;

// What decides whether the table or the menu must be built again at OK.
struct Look {
  std::string background;
  std::string cardBack;
  std::string cardSize;

  // Copies the strings, since the settings themselves change while the popup is open. The card
  // size belongs here although its box acts at once: the table or menu on screen was still built
  // with the old size.
  static Look of(const App& app) {
    return {app.saved.settings.pickedBackground, app.saved.settings.cardReversePickedByUser, app.saved.settings.cardSize};
  }
  bool operator==(const Look&) const = default;
};

// A tick box: shows frame 2 while its setting is on; flips it on release.
struct TickRow {
  // Also the box's key in SettingsScreen::controls.
  const char* funct;
  double yShare;  // of the anchor's height from its centre
  const char* labelKey;
  bool showsPressed;  // only the card-size box shows frame 2 while held
  // Plain function pointers, so the lambdas in the table cannot capture anything and get the app
  // as an argument.
  bool (*isOn)(const App& app);
  void (*flip)(App& app);
};

// The rows are built in this order, each 0.12 of the anchor's height below the last; the credits
// button continues the step at 0.33.
const std::array<TickRow, 5> kTickRows{{
    {"music", -0.27, "TXT_MUSIC", false, [](const App& app) { return app.saved.settings.music; },
     [](App& app) {
       app.saved.settings.music = !app.saved.settings.music;
       // Called after the flip, so it is handed the new state.
       swapMusicMute(app.audio, app.saved.settings);
     }},
    {"sound", -0.15, "TXT_SOUNDS", false, [](const App& app) { return app.saved.settings.sounds; },
     [](App& app) {
       app.saved.settings.sounds = !app.saved.settings.sounds;
       swapSoundsMute(app.audio, app.saved.settings);
     }},
    // The card engine reads these two at its next move and redraw.
    {"movement", -0.03, "TXT_ANIMATIONS", false, [](const App& app) { return app.saved.settings.movementanimations; },
     [](App& app) { app.saved.settings.movementanimations = !app.saved.settings.movementanimations; }},
    {"cardSize", 0.09, "TXT_CARDSIZE", true, [](const App& app) { return app.saved.settings.cardSize == "small"; },
     [](App& app) {
       // A stored value other than "small" counts as large here, so the first flip makes it
       // "small".
       app.saved.settings.cardSize = app.saved.settings.cardSize == "small" ? "large" : "small";
       returnCardSize(app.saved.settings, app.layout, app.art);
     }},
    {"hints", 0.21, "TXT_HINTS", false, [](const App& app) { return app.saved.settings.hints; },
     [](App& app) { app.saved.settings.hints = !app.saved.settings.hints; }},
}};
constexpr double kCreditsYShare = 0.33;

int frameFor(bool on) { return on ? 2 : 1; }

void addLabel(App& app, const PopupFrame& popup, const std::string& key, double x, double y, double size) {
  TextOptions options;
  options.text = app.locs.displayString(key);
  options.x = x;
  options.y = y;
  options.width = app.layout.cW;
  options.font = "font_cow_white_40";
  options.fontSize = size;
  options.align = TextAlign::Center;
  newText(app, options, popup.layer);
}

// Press takes the touch focus; a cancel only gives it back; the release
// flips the setting and shows its new state.
void listenAsTickBox(App& app, platform::DisplayObject box, const TickRow& row) {
  // Held by a shared pointer so that copies of the listener work on one flag; each box has its
  // own.
  auto pressed = std::make_shared<bool>(false);
  box.setTouchListener([&app, box, row, pressed](const platform::TouchEvent& event) mutable {
    platform::TouchDispatcher& touch = app.host->touch();
    if (event.phase == platform::TouchPhase::Began) {
      *pressed = true;
      // With the focus taken, the rest of this touch goes to the box even when the finger slides
      // off it.
      touch.setFocus(box, event.id);
      if (row.showsPressed) box.setFrame(2);
    } else if (event.phase != platform::TouchPhase::Moved) {
      // A release whose press did not begin on this box does nothing, and neither does a cancel.
      const bool acts = *pressed && event.phase == platform::TouchPhase::Ended;
      *pressed = false;
      touch.setFocus({}, event.id);
      if (acts) {
        app.sound.playSound("button_press");
        row.flip(app);
      }
      // Drawn from the setting, not from the touch. With large cards the card-size box shows frame
      // 2 while held, and a cancel brings it back to 1.
      box.setFrame(frameFor(row.isOn(app)));
    }
    return true;
  });
}

platform::DisplayObject addControl(App& app, const PopupFrame& popup, std::string_view sequence, double yShare,
                                   const std::string& labelKey) {
  const platform::DisplayObject& anchor = popup.anchor;
  const double x = anchor.x() + kControlXShare * anchor.width();
  const double y = anchor.y() + yShare * anchor.height();
  platform::DisplayObject control = newCommonSprite(app, popup.layer, sequence);
  control.setScale(kControlScale, kControlScale);
  control.setPosition(x, y);
  addLabel(app, popup, labelKey, x + kLabelXShare * anchor.width(), y, app.textSizes.bigBodySize);
  return control;
}

// Coming back from the credits opens a new settings popup with a new snapshot. A card size flipped
// before the visit is then part of the starting look, and picker steps not yet confirmed are gone.
platform::DisplayObject addCreditsButton(App& app, const PopupFrame& popup) {
  platform::DisplayObject button = addControl(app, popup, "button_credits", kCreditsYShare, "TXT_CREDITS");
  // The icon is added after the button, so it lies on top, and it takes the button's size as
  // already scaled by addControl.
  newCommonImage(app, popup.layer, "hud_button_icon_info_gold", button.contentWidth(), button.contentHeight())
      .setPosition(button.x(), button.y());
  // The credits replace this popup; nothing is applied or saved.
  makeTwoFrameButton(app, button, [&app] { showCreditsScreen(app, [&app] { showSettingsScreen(app); }); });
  return button;
}

// Keeps the result within 1 to count, so that one less is a valid index into the list of names.
int pickedFrame(const SettingsPicker& picker) { return std::clamp(picker.sprite.frame(), 1, picker.count); }

void showArrows(SettingsPicker picker) {
  picker.next.setVisible(pickedFrame(picker) < picker.count);
  picker.prev.setVisible(pickedFrame(picker) > 1);
}

// At the last of six entries a step of 1 gives 7, which is clamped back to 6. The picker is passed
// by value, but its handles refer to the same objects on screen.
void stepPicker(SettingsPicker picker, int step) {
  picker.sprite.setFrame(std::clamp(pickedFrame(picker) + step, 1, picker.count));
  showArrows(picker);
}

template <std::size_t N>
int frameOfName(const std::array<std::string_view, N>& names, const std::string& name) {
  const auto found = std::find(names.begin(), names.end(), name);
  // Frames count from 1: a name at index 2 gives frame 3, and a name not in the list gives frame
  // 1.
  return found == names.end() ? 1 : static_cast<int>(found - names.begin()) + 1;
}

struct PickerLook {
  std::string_view sequence;
  const char* labelKey;
  int count;
  int frame;
  double y;
  // Scale of the sprite: the card backs fill 0.975 of the frame's height;
  // the backgrounds take that scale times these shares.
  std::optional<double> baseScale;
  double xShare = 1;
  double yShare = 1;
};

SettingsPicker addPicker(App& app, const PopupFrame& popup, const PickerLook& look) {
  const platform::DisplayObject& anchor = popup.anchor;
  const double x = anchor.x() + kPickerXShare * anchor.width();
  const double frameHeight = 0.3 * anchor.height();
  newCommonImage(app, popup.layer, "vy_goldenFieldFrame", 0.225 * anchor.height(), frameHeight).setPosition(x, look.y);
  SettingsPicker picker;
  picker.count = look.count;
  picker.sprite = newCommonSprite(app, popup.layer, look.sequence);
  // The sprite's height must be read before it is scaled. On an anchor 300 high the frame is 90; a
  // sprite 351 high then gets 87.75 / 351 = 0.25.
  const double s = look.baseScale.value_or(0.975 * frameHeight / picker.sprite.contentHeight());
  picker.sprite.setScale(look.xShare * s, look.yShare * s);
  picker.sprite.setPosition(x, look.y);
  picker.sprite.setFrame(look.frame);
  // Measured after the scaling: 0.6 of the height up from the centre puts the label a tenth of the
  // height above the picture's top edge.
  addLabel(app, popup, look.labelKey, x, look.y - 0.6 * picker.sprite.contentHeight(),
           app.textSizes.menuCardsHeaderSize);
  picker.next = newCommonSprite(app, popup.layer, "button_arrow_right");
  picker.prev = newCommonSprite(app, popup.layer, "button_arrow_left");
  picker.next.setScale(1.75 * s, 1.75 * s);
  picker.prev.setScale(1.75 * s, 1.75 * s);
  // 0.75 of the picture's width out from its centre, but no further than
  // keeps the right arrow inside the frame's inner line; the left one mirrors it.
  const double room = anchor.x() + innerHalfWidth(popup) - x - 0.5 * picker.next.contentWidth();
  // A picture 60 wide asks for 45; if the frame leaves room for 38, both arrows stand 38 from the
  // centre.
  const double arrowX = std::min(0.75 * picker.sprite.contentWidth(), room);
  picker.next.setPosition(x + arrowX, look.y);
  picker.prev.setPosition(x - arrowX, look.y);
  // The actions copy the picker, so its sprite, count and both arrows must be set by now.
  makeTwoFrameButton(app, picker.next, [picker] { stepPicker(picker, 1); });
  makeTwoFrameButton(app, picker.prev, [picker] { stepPicker(picker, -1); });
  showArrows(picker);
  return picker;
}

// OK: the pickers apply, everything is saved, the popup closes 10 ms later,
// and a changed look rebuilds the table at once or the menu after the close.
void confirmSettings(App& app, const Look& before, const SettingsScreen& screen) {
  // Runs even when a picker was not touched. A stored name missing from the list showed as frame
  // 1, so OK replaces it with the first entry, and that counts as a changed look.
  app.saved.settings.pickedBackground = std::string(backgroundNames.at(static_cast<std::size_t>(pickedFrame(screen.backgrounds) - 1)));
  app.saved.settings.cardReversePickedByUser = std::string(cardBackNames.at(static_cast<std::size_t>(pickedFrame(screen.backs) - 1)));
  // Compares values, not touches: a card size flipped twice, or a picker stepped away and back,
  // leaves the look equal.
  const bool lookChanged = Look::of(app) != before;
  saveGame(app.saved, app.documentsFolder);
  if (!lookChanged) {
    closePopupAfter(app);
  } else if (app.location == Location::game) {
    closePopupAfter(app);
    app.screens.updateTableViewFrame(app.saved.currentTableConfiguration, "start");
  } else {
    // The rebuild is handed to the close as its follow-up, so the menu is not built before the 10
    // ms have passed.
    closePopupAfter(app, 10, [&app] {
      app.screens.showOptions();
    });
  }
}

PopupButton addOkButton(App& app, const PopupFrame& popup, const Look& before, const SettingsScreen& screen) {
  ButtonOptions options;
  options.sequence = "button_wide_green";
  options.label = "OK";
  options.labelSize = 12;
  options.scale = 0.2;
  options.xShare = kPickerXShare;
  // The screen is copied while its ok member is still empty; confirmSettings reads just the two
  // pickers from it.
  options.action = [&app, before, screen] { confirmSettings(app, before, screen); };
  return addPopupButton(app, popup, options);
}

}  // namespace

SettingsScreen showSettingsScreen(App& app) {
  // Taken before any control exists, so that it holds the look the table or menu was built with.
  const Look before = Look::of(app);
  SettingsScreen screen;
  screen.popup = openPopup(app, 0.925 * app.layout.cH, 0.925 * app.layout.cH);
  const platform::DisplayObject& anchor = screen.popup.anchor;
  addPopupHeader(app, screen.popup, app.locs.displayString("TXT_SETTINGS"), app.textSizes.bigHeaderSize, 0.052);
  for (const TickRow& row : kTickRows) {
    platform::DisplayObject box = addControl(app, screen.popup, "tick_box", row.yShare, row.labelKey);
    box.setFrame(frameFor(row.isOn(app)));
    listenAsTickBox(app, box, row);
    screen.controls[row.funct] = box;
  }
  screen.controls["credits"] = addCreditsButton(app, screen.popup);

  const double y = anchor.y();
  // The backs come first because the backgrounds take their scale from them and their height from
  // the backs' scaled size.
  screen.backs = addPicker(app, screen.popup,
                           {"revs", "TXT_BACKS", static_cast<int>(cardBackNames.size()), frameOfName(cardBackNames, app.saved.settings.cardReversePickedByUser),
                            y - 0.15 * anchor.height(), std::nullopt});
  const double s = screen.backs.sprite.xScale();
  // With backs 87.75 high on an anchor 300 high, the backs are centred 45 above the anchor's
  // centre and the backgrounds about 63.6 below it.
  screen.backgrounds = addPicker(app, screen.popup,
                                 {"backgrounds", "TXT_BACKGROUNDS", static_cast<int>(backgroundNames.size()), frameOfName(backgroundNames, app.saved.settings.pickedBackground),
                                  y + 0.725 * screen.backs.sprite.contentHeight(), s, 0.95, 0.865});
  // Comes last, as its action copies both pickers.
  screen.ok = addOkButton(app, screen.popup, before, screen);
  return screen;
}

}  // namespace sol
