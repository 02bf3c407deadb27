/*
 * Lays out the menu's top bar: four buttons, the experience bar with its level marker, and the
 * shadows beneath. buildTopBar creates the shadows' group first but fills it last, because it must
 * lie underneath yet needs the finished pieces' sizes and positions. The settings button comes
 * before the bar, as its measured height is the unit for the bar and the marker. Presses travel as
 * a funct string to onTopBarButton, which passes them to the menu's popups, screens or rateUs.
 */
#include <cmath>
#include <functional>
#include <utility>

#include "app/popup/popup.h"
#include "app/state/app_art.h"
#include "screens/menu/menu_parts.h"

namespace sol {
namespace {

constexpr double kButtonScale = 0.225;
constexpr double kShadowOffset = 2;

struct TopBarButton {
  const char* sequence;
  const char* icon;
  // Serves both as the display object's name and as the key onTopBarButton compares, so a change
  // here needs the same change there.
  const char* funct;
};

constexpr TopBarButton kSettings{"button_settings_square", "hud_button_icon_settings", "settings"};
constexpr TopBarButton kStats{"button_stats_square", "hud_button_icon_stats", "stats"};
constexpr TopBarButton kAchievements{"button_achiev_square", "hud_button_icon_achiev", "achievements"};
constexpr TopBarButton kRate{"button_rate_square", "hud_button_icon_star", "rate"};

void onTopBarButton(MainMenu& menu, const std::string& funct) {
  if (funct == "settings") menu.popups.showSettingsScreen();
  if (funct == "stats") menu.screens.showStatsScreen(1);
  if (funct == "achievements") menu.screens.showAchievements();
  if (funct == "rate") menu.rateUs.showRateUsPopup("", std::nullopt);
}

// The button at (x, y) and its icon; the icon has no listener, so a touch
// on it reaches the button. x and y take the button's size: bw, bh.
platform::DisplayObject addButton(MainMenu& menu, const TopBarButton& kind,
                                  const std::function<std::pair<double, double>(double bw, double bh)>& centre) {
  App& app = menu.app;
  platform::DisplayObject button = newCommonSprite(app, app.layers.mainGameGroup, kind.sequence);
  button.setScale(kButtonScale, kButtonScale);
  button.setName(kind.funct);
  // Measured after scaling, because centre works in the button's final size.
  const double bw = button.contentWidth(), bh = button.contentHeight();
  const auto [x, y] = centre(bw, bh);
  button.setPosition(x, y);
  makeTwoFrameButton(app, button, [&menu, funct = std::string(kind.funct)] { onTopBarButton(menu, funct); });
  newCommonImage(app, app.layers.mainGameGroup, kind.icon, bw, bh).setPosition(x, y);
  return button;
}

platform::DisplayObject addBarPiece(MainMenu& menu, std::string_view frame, double w, double h, double x, double y,
                                    platform::DisplayObject parent = {}) {
  // A null parent stands for the main game group; only the pieces within the bar's clip pass one.
  platform::DisplayObject piece =
      newCommonImage(menu.app, parent.isNull() ? menu.app.layers.mainGameGroup : parent, frame, w, h);
  piece.setPosition(x, y);
  return piece;
}

// The bar's row hangs from the visible screen's top edge, which a screen
// taller than 3:2 puts above the design space's.
double barRowY(const App& app, double bh) { return app.host->viewport().screenOriginY + 0.75 * bh; }

void buildExpBar(MainMenu& menu, double bh) {
  App& app = menu.app;
  const double y = barRowY(app, bh);
  // With bh 40 the bar is 120 wide and 28 high, and its centre is 30 below the screen's top edge.
  const double barW = 3 * bh, barH = 0.7 * bh;
  app.menuView.expBar.expBarBack = addBarPiece(menu, "hud_expbar", barW, barH, 0.5 * app.layout.cW, y);
  const double left = 0.5 * app.layout.cW - barW / 2;
  // A full level covers 98% of the bar. Pieces are placed by their centre, so the fill is set half
  // its width right of the bar's left edge to grow from there: at ratio 0.5 on a bar 120 wide it
  // is 58.8 wide, centred 29.4 from the edge.
  const double fillW = 0.98 * barW * app.menuView.expBar.shownLevelRatio, fillH = 0.85 * barH;
  const platform::DisplayObject inside =
      newBarFillClip(app, app.layers.mainGameGroup, 0.5 * app.layout.cW, y, barW, barH, fillH);
  app.menuView.expBar.expBarFill = addBarPiece(menu, "hud_expbar_fill", fillW, fillH, left + fillW / 2, y, inside);
  // Two units wide, it covers the last 1.5 of the fill and reaches 0.5 beyond, hiding the seam.
  app.menuView.expBar.expBarFillEnd = addBarPiece(menu, "hud_expbar_fill_end", 2, fillH, left + fillW - 0.5, y, inside);
  app.menuView.expBar.expBarFlash.object = addBarPiece(menu, "hud_expbar_flash", 5, fillH, left, y, inside);
  app.menuView.expBar.expBarFlash.object.setAlpha(0.15);
  app.menuView.expBar.expBarFlash.initX = left;
  app.menuView.expBar.expBarFlash.time = 120;
  app.menuView.expBar.expBarFlash.sweep = 0;
  // Added after the fill and the flash so that the frame is drawn over them.
  app.menuView.expBar.expBarFrame = addBarPiece(menu, "hud_expbar_frame", barW, barH, 0.5 * app.layout.cW, y);

  const double side = 0.9 * bh;
  // The marker overlaps the bar a little: with bh 40 it is 36 wide and its right edge lies 1.8
  // inside the bar's left end.
  const double markerX = left - 0.45 * side;
  menu.levelCountBk = addBarPiece(menu, "hud_expbar_levelmarker", side, side, markerX, y);
  menu.levelCountBk.setTouchListener([&menu](const platform::TouchEvent& event) {
    // Acts on release only, but reports every phase as handled.
    if (event.phase == platform::TouchPhase::Ended) {
      menu.app.sound.playSound("button_press");
      showProgressSystemScreen(menu);
    }
    return true;
  });
  TextOptions number;
  number.text = std::to_string(app.menuView.expBar.shownLevel);
  number.x = markerX + 0.075 * side;
  number.y = y;
  number.width = 1;
  number.font = "font_cow_white_40";
  number.fontSize = 13;
  number.align = TextAlign::Center;
  // The number is a sibling of the marker, not its child, so moving the marker doesn't move it. It
  // is kept in menu.expBar, while the bar's pieces are in app.menuView.expBar.
  menu.expBar.levelNumber = newText(app, number, app.layers.mainGameGroup);
}

}  // namespace

// Bottom first: the shadows, settings, statistics, achievements, the bar
// with its marker and number, and the rate button on top.
void buildTopBar(MainMenu& menu) {
  App& app = menu.app;
  // The visible right edge in design coordinates, with the extra width split evenly between both
  // sides: 570 visible over a cW of 480 gives 525.
  const double right = (app.host->viewport().actualContentWidth + app.layout.cW) / 2;
  platform::DisplayObject shadows = app.host->stage().newGroup(app.layers.mainGameGroup);
  // Returns a function because a button's size is known only inside addButton. The distance is in
  // button widths: 1.25 leaves 0.75 of a width free at the edge, and steps of 2 leave one width
  // between neighbours.
  const auto fromRight = [&app, right](double buttons) {
    return [&app, right, buttons](double bw, double bh) { return std::pair{right - buttons * bw, barRowY(app, bh)}; };
  };
  const platform::DisplayObject settings = addButton(menu, kSettings, fromRight(1.25));
  const platform::DisplayObject stats = addButton(menu, kStats, fromRight(3.25));
  const platform::DisplayObject achievements = addButton(menu, kAchievements, fromRight(5.25));
  const double bh = settings.contentHeight();
  buildExpBar(menu, bh);
  // Measured from the design space's left edge, not the screen's.
  const platform::DisplayObject rate =
      addButton(menu, kRate, [&app](double bw, double h) { return std::pair{0.75 * bw, barRowY(app, h)}; });

  // The shadows' group lies under everything of the bar.
  for (const platform::DisplayObject& button : {settings, stats, achievements, rate}) {
    newCommonImage(app, shadows, "hud_button_square_shadow", bh, bh)
        .setPosition(button.x() + kShadowOffset, button.y() + kShadowOffset);
  }
  const double side = menu.levelCountBk.contentWidth();
  // One shadow serves bar and marker together. With a bar 120 wide and a marker of 36 it is 155.1
  // wide and centred 18 left of the bar's centre before the offset, so it reaches from about the
  // marker's left edge to the bar's right end.
  newCommonImage(app, shadows, "hud_expbar_shadow", app.menuView.expBar.expBarFrame.contentWidth() + 0.975 * side, side)
      .setPosition(app.menuView.expBar.expBarFrame.x() - 0.5 * side + kShadowOffset,
                   app.menuView.expBar.expBarFrame.y() + kShadowOffset);
}

}  // namespace sol
