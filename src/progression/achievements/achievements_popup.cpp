/*
 * Builds the achievements popup from the stored records: frame and header first, then a row for
 * each group, then the back button. The anchor and header positions go into a PopupLayout, from
 * which the stars, rows and button take their places. Nothing is measured here; rows show the
 * unlocked flags and currentStep as last updated.
 */
#include <algorithm>

#include "app/state/app_art.h"
#include "progression/achievements/achievement_progress.h"
#include "progression/achievements/achievements.h"

namespace sol {
namespace {

// Counted in bytes, not characters, so text with multi-byte letters has fewer letters to a line.
constexpr std::size_t kDescriptionLineBytes = 30;
constexpr double kBarTextSize = 12;
constexpr double kSeparatorGrey = 0.8242;

// The popup's frame and header, which the rows are placed against.
struct PopupLayout {
  double cx;
  double cy;
  double w;
  double h;
  double headerY;
};

void addHeaderStars(App& app, const PopupFrame& popup, const PopupLayout& layout, const DisplayText& header) {
  const double headerHeight = header.raw().contentHeight();
  // Three pairs mirrored about the centre. Going outwards the sides shrink from 0.09 to 0.07 and
  // 0.05 of cH, and each pair sits a little higher than the one before.
  for (int i = 0; i < 3; ++i) {
    const double side = (0.09 - 0.02 * i) * app.layout.cH;
    for (const double sign : {1.0, -1.0}) {
      platform::DisplayObject star = newCommonImage(app, popup.layer, "hud_icon_star_big", side, side);
      const double dx = (0.35 + 0.05 * i) * layout.w + 0.75 * i * star.width();
      star.setPosition(layout.cx + sign * dx, layout.headerY - 0.125 * headerHeight - 0.0065 * i * layout.w);
    }
  }
}

// The progress bar of a row: back, fill by currentStep / maxSteps (nothing
// drawn below 0), overlay and the "step/steps" text.
void addProgressBar(App& app, const PopupFrame& popup, const PopupLayout& layout, double y0, double iconSide,
                    const AchievementRecord& record, AchievementRow& row) {
  const double x = layout.cx + 0.45 * layout.w;
  const double width = 0.225 * layout.w;
  const double height = 0.45 * iconSide;
  const double y = y0 + 0.25 * height;
  newCommonImage(app, popup.layer, "hud_expbar", width, height).setPosition(x, y);
  // The cast keeps the division from truncating: 14 of 15 steps give 0.93, not 0. A negative step
  // gives an empty bar, and a record with no steps avoids dividing by zero.
  const double share = record.maxSteps > 0 ? std::clamp(static_cast<double>(record.currentStep) / record.maxSteps, 0.0, 1.0) : 0.0;
  if (share > 0) {
    // At share 0 no fill is made, so `row.barFill` keeps its default handle.
    const platform::DisplayObject inside = newBarFillClip(app, popup.layer, x, y, width, height, 0.925 * height);
    row.barFill = newCommonImage(app, inside, "hud_expbar_fill", share * 0.99 * width, 0.925 * height);
    // Anchored at its left edge, the fill grows to the right. A full one is 0.99 of the width and
    // starts 0.495 left of the centre, which leaves the same small margin at both ends.
    row.barFill.setAnchor(0, 0.5);
    row.barFill.setPosition(x - 0.495 * width, y);
  }
  newCommonImage(app, popup.layer, "hud_bar_achievements", width, height).setPosition(x, y);
  const std::string steps = std::to_string(record.currentStep) + "/" + std::to_string(record.maxSteps);
  row.progress = newText(app, centredText(steps, x, y, "font_cow_white_40", kBarTextSize, app.layout.cW), popup.layer);
  // Centred by its line the text sits high, as digits have no descenders:
  // its glyphs are centred on the bar instead.
  const platform::Rect glyphs = row.progress.raw().contentBounds();
  // Moves the text by the distance from the glyphs' middle to the bar's. With the bar at 200 and
  // glyphs from 190 to 204, their middle is 197 and the text moves down by 3. Without visible
  // glyphs there is nothing to centre.
  if (glyphs.height > 0) row.progress.setY(row.progress.y() + y - (glyphs.y + 0.5 * glyphs.height));
}

AchievementRow addRow(App& app, const PopupFrame& popup, const PopupLayout& layout, int index, const std::string& id) {
  // `at` throws for an unknown id, so the caller checks that the record exists.
  const AchievementRecord& record = app.saved.achievData.at(id);
  const double x0 = layout.cx - 0.45 * layout.w;
  // Rows are 0.145 of the height apart, the first 0.165 below the header and the fifth 0.745 below
  // it.
  const double y0 = layout.headerY + (0.165 + 0.145 * index) * layout.h;
  AchievementRow row;
  row.id = id;
  const double frameSide = 0.15 * layout.w;
  newCommonImage(app, popup.layer, "hud_icon_achievement_frame", frameSide, frameSide).setPosition(x0, y0);
  const double iconSide = 0.175 * layout.w;
  row.icon = newCommonImage(app, popup.layer, achievementIcon(id), iconSide, iconSide);
  row.icon.setPosition(x0, y0);
  // A completed icon shrinks from 0.175 to 0.14 of the popup's width and so fits inside its 0.15
  // frame; an uncompleted one overlaps the frame.
  if (record.currentStep >= record.maxSteps) row.icon.setScale(0.8, 0.8);
  // The line lies half a row spacing above the row, midway to the one before; the first row has
  // none above it.
  if (index > 0) {
    platform::DisplayObject line =
        app.host->stage().newRect(popup.layer, layout.cx, y0 - 0.0725 * layout.h, 1.05 * layout.w, 1);
    line.setFillColor(kSeparatorGrey, kSeparatorGrey, kSeparatorGrey);
  }
  const std::string title = app.locs.displayString(achievementTitleKey(id));
  row.title = newText(app,
                      centredText(title, layout.cx + 0.45 * layout.w, y0 - 0.25 * iconSide, "font_cow_white_40",
                                  app.textSizes.smallBodySize, app.layout.cW),
                      popup.layer);
  // Between the description and the frame's inner line.
  keepTextBetween(row.title, layout.cx + 0.22 * layout.w, layout.cx + innerHalfWidth(popup));
  const std::string description =
      app.texts.cutString(app.locs.displayString(achievementDescriptionKey(id)), kDescriptionLineBytes);
  row.description = newText(
      app, centredText(description, layout.cx - 0.025 * layout.w, y0, "font_cow_white_40", app.textSizes.basicBodySize, app.layout.cW),
      popup.layer);
  addProgressBar(app, popup, layout, y0, iconSide, record, row);
  return row;
}

// Back closes the popup without a sound.
platform::DisplayObject addBackButton(App& app, const PopupFrame& popup, const PopupLayout& layout) {
  platform::DisplayObject button = newCommonSprite(app, popup.layer, "button_wide_red");
  button.setScale(0.2 * app.layout.scor, 0.2 * app.layout.scor);
  // The height is read after scaling, so the distance from the bottom edge follows the button's
  // final size.
  const double y = layout.cy + 0.5 * layout.h - 0.85 * button.contentHeight();
  button.setPosition(layout.cx, y);
  button.setName(app.locs.displayString("TXT_BUTTON_BACK"));  // a button is found by what it says
  // The callback holds `app` by reference, so `app` must outlive the button.
  makeTwoFrameButton(app, button, [&app] { closePopupAfter(app, 10); }, false);
  newText(app,
          centredText(app.locs.displayString("TXT_BUTTON_BACK"), layout.cx, y, "oswald_brown_40", 10, app.layout.cW),
          popup.layer);
  return button;
}

std::string firstLockedTier(const AchievementRecords& records, int group, int lastTier) {
  // The last tier is left out of the loop because it is the answer whenever no earlier one is
  // locked. With tiers 1 and 2 of group 1 unlocked the result is "achievement_1_3"; with all five
  // unlocked it is "achievement_1_5". A tier without a record is passed over.
  for (int tier = 1; tier < lastTier; ++tier) {
    const std::string id = "achievement_" + std::to_string(group) + "_" + std::to_string(tier);
    const auto it = records.find(id);
    if (it != records.end() && !it->second.unlocked) return id;
  }
  return "achievement_" + std::to_string(group) + "_" + std::to_string(lastTier);
}

}  // namespace

std::vector<std::string> achievementRowIds(const AchievementRecords& records) {
  // Groups 3 and 5 have a single tier, so their ids are fixed. The order here is the order of the
  // rows on screen.
  return {firstLockedTier(records, 1, 5), firstLockedTier(records, 2, 5), "achievement_3_1",
          firstLockedTier(records, 4, 5), "achievement_5_1"};
}

AchievementsPopup showAchievements(Achievements& achievements) {
  App& app = achievements.app;
  AchievementsPopup popup;
  popup.frame = openPopup(app, 0.95 * app.layout.cH, 0.95 * app.layout.cH);
  popup.header = addPopupHeader(app, popup.frame, app.locs.displayString("TXT_ACHIEVEMENTS_HEADER"),
                                app.textSizes.bigHeaderSize, 0.055);
  const platform::DisplayObject& anchor = popup.frame.anchor;
  // Needs both the opened frame and the placed header, so it comes after them and before anything
  // positioned by it.
  const PopupLayout layout{anchor.x(), anchor.y(), anchor.width(), anchor.height(), popup.header.y()};
  addHeaderStars(app, popup.frame, layout, popup.header);
  int index = 0;
  for (const std::string& id : achievementRowIds(app.saved.achievData)) {
    if (app.saved.achievData.contains(id)) popup.rows.push_back(addRow(app, popup.frame, layout, index, id));
    // Advances even when a record is missing: its place stays empty and the other rows keep
    // theirs. `popup.rows` may then hold fewer than five, so a position in it need not match the
    // group.
    ++index;
  }
  popup.back = addBackButton(app, popup.frame, layout);
  return popup;
}

}  // namespace sol
