/*
 * Builds the statistics popup for one page and wires up the ways to leave it. Texts come from the
 * page functions as two lists, each joined into one block, so labels and values stand side by side
 * as columns. Arrows and swipes don't update the popup: they call showStatsScreen again with the
 * neighbouring page, which replaces everything. Each listener therefore keeps the page number it
 * was built with.
 */
#include "screens/statistics/stats_screen.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "registry/games_catalogue.h"
#include "app/state/app_art.h"
#include "screens/statistics/stats_page.h"

namespace sol {

namespace {

// Movement beyond this takes the touch focus; turning a page needs the longer distance tested at
// the end of the swipe.
constexpr double kSwipeFocusDistance = 20;

std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  // The break goes in only once there is text, so the first line must not be empty or the rows
  // would shift.
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

TextOptions textAt(const std::string& text, double x, double y, const char* font, double size) {
  TextOptions options;
  options.text = text;
  options.x = x;
  options.y = y;
  options.font = font;
  options.fontSize = size;
  return options;
}

// A horizontal swipe over the popup turns a page: a finger moving left goes
// forward.
bool onStatsSwipe(App& app, int page, const platform::TouchEvent& event) {
  const double moved = event.x - event.xStart;
  if (event.phase == platform::TouchPhase::Moved && std::abs(moved) > kSwipeFocusDistance) {
    app.host->touch().setFocus(event.target, event.id);
  } else if (event.phase == platform::TouchPhase::Ended || event.phase == platform::TouchPhase::Cancelled) {
    // Focus is given up on both endings, and before a page turn replaces the popup that was
    // touched. A cancelled touch turns nothing.
    app.host->touch().setFocus({}, event.id);
    // On a stage 480 units wide the limit is 36: a swipe of 40 turns the page, one of 30 doesn't.
    if (event.phase == platform::TouchPhase::Ended && std::abs(moved) >= 0.075 * app.layout.cW) {
      showStatsScreen(app, moved < 0 ? nextStatsPage(page) : previousStatsPage(page));
    }
  }
  return true;
}

// The header's text carries a line break before the page's title; the block
// is centred on its point, so it moves down until its first line is centred
// there instead, where a one-line header stands, clear of the rim.
void keepFirstLineAtPoint(DisplayText& header, double y) {
  const BitmapText* layout = header.layout();
  // Without a bitmap layout or glyphs there is nothing to measure, and a font size of zero would
  // break the division below; the header then stays where it is.
  if (!layout || !layout->bitmapFont() || layout->bitmapFont()->size <= 0 || header.numChildren() == 0) return;
  const BitmapFont& font = *layout->bitmapFont();
  // Scales the font's line height to the shown size: a height of 44 at font size 40 becomes 22
  // when shown at 20.
  const double pitch = font.lineHeight * layout->fontSize() / font.size;
  const double firstTop = header.raw().child(0).contentBounds().y;
  double top = firstTop, bottom = firstTop;
  for (int i = 0; i < header.numChildren(); ++i) {
    const platform::Rect glyph = header.raw().child(i).contentBounds();
    // Relies on glyphs being stored in reading order. Half a line's pitch lets tall and low glyphs
    // share the first line, while a glyph of the next line ends the loop.
    if (glyph.y >= firstTop + 0.5 * pitch) break;  // the next line
    top = std::min(top, glyph.y);
    bottom = std::max(bottom, glyph.y + glyph.height);
  }
  // Shifts by the gap between the wanted point and the first line's middle: a line spanning 90 to
  // 110 with y at 120 moves down by 20.
  header.setY(header.y() + y - 0.5 * (top + bottom));
}

platform::DisplayObject addArrow(App& app, const PopupFrame& popup, const char* sequence, double x, int toPage) {
  platform::DisplayObject arrow = newCommonSprite(app, popup.layer, sequence);
  arrow.setScale(0.75, 0.75);
  arrow.setPosition(x, popup.anchor.y());
  // The target page is fixed when the arrow is made, which works because every turn makes new
  // arrows.
  makeTwoFrameButton(app, arrow, [&app, toPage] { showStatsScreen(app, toPage); });
  return arrow;
}

void addIcon(App& app, const PopupFrame& popup, int page, const DisplayText& header) {
  const double W = popup.anchor.width();
  const double H = popup.anchor.height();
  const double top = popup.anchor.y() - 0.5 * H;
  platform::DisplayObject placement =
      newCommonImage(app, popup.layer, "hud_info_gameico_placement_stats", 0.25 * H, 0.21875 * H);
  placement.setPosition(popup.anchor.x() + 0.425 * W, top + 0.5 * placement.height());
  if (page == 1) {
    newCommonImage(app, popup.layer, "hud_game_icons_general", 0.185 * W, 0.185 * W)
        .setPosition(placement.x(), placement.y());
    return;
  }
  // Pages after the first follow the menu order; a coming-soon place has no icon.
  const auto index = static_cast<std::size_t>(page - 2);
  // Page 2 is row 0. An index past the rows gives an empty icon name instead of reading outside
  // the table.
  const std::string_view icon = index < gameRows.size() ? gameRows[index].icon : "";
  const double side = 0.75 * placement.width();
  newCommonImage(app, popup.layer, icon, side, side).setPosition(placement.x(), placement.y());
  // The placement and icon join the layer after the header, so the header is raised above them
  // again.
  header.raw().toFront();
}

}  // namespace

StatsScreen showStatsScreen(App& app, int page) {
  StatsScreen screen;
  screen.page = page;
  // Both sides come from the stage height, which makes the popup square.
  screen.frame = openPopup(app, 0.8 * app.layout.cH, 0.8 * app.layout.cH);
  const PopupFrame& popup = screen.frame;
  screen.frame.layer.setName("statistics page " + std::to_string(page));
  const double W = popup.anchor.width();
  const double H = popup.anchor.height();
  const double x = popup.anchor.x();
  const double y = popup.anchor.y();
  // A copy of the handle, since popup is const here; the listener still lands on the same object.
  platform::DisplayObject anchor = popup.anchor;
  anchor.setTouchListener([&app, page](const platform::TouchEvent& event) { return onStatsSwipe(app, page, event); });

  TextOptions header =
      textAt(app.locs.displayString("TXT_STATS_HEADER") + app.locs.displayString(statsPageTitleKey(page)), x - 0.1 * W,
             y - 0.5 * H + 0.055 * H, "header_gold", app.textSizes.bigBodySize);
  header.width = app.layout.cW;
  header.align = TextAlign::Center;
  screen.header = newText(app, header, popup.layer);
  // Has to follow newText, because it measures the glyphs that call laid out.
  keepFirstLineAtPoint(screen.header, header.y);
  addIcon(app, popup, page, screen.header);

  const StatsLines lines = statsPageLines(app, page);
  TextOptions labels =
      textAt(joinLines(lines.labels), x - 0.15 * W, y + 0.025 * H, "font_cow_white_40", app.textSizes.bigBodySize);
  // Labels and values are separate blocks, level row by row only while their y, font, size and
  // line spacing match. Change these in both.
  labels.linespacing = 0.25;
  screen.labels = newText(app, labels, popup.layer);
  TextOptions values =
      textAt(joinLines(lines.values), x + 0.25 * W, y + 0.025 * H, "font_cow_white_40", app.textSizes.bigBodySize);
  values.linespacing = 0.25;
  values.width = 0.5 * W;
  values.align = TextAlign::Right;
  screen.values = newText(app, values, popup.layer);

  ButtonOptions back;
  back.sequence = "button_wide_red";
  back.label = app.locs.displayString("TXT_BUTTON_BACK");
  back.scale = 0.195;
  back.lift = 0.8;
  back.action = [&app] { closePopupAfter(app, 10); };
  screen.back = addPopupButton(app, popup, back);

  TextOptions counter = textAt(std::to_string(page) + "/" + std::to_string(kStatsPages), x + 0.425 * W, y + 0.425 * H,
                               "font_cow_white_40", 9);
  counter.width = app.layout.cW;
  counter.align = TextAlign::Center;
  screen.counter = newText(app, counter, popup.layer);

  // The frame ends at 0.5 W from its middle, so 0.75 W puts the arrows outside it.
  screen.rightArrow = addArrow(app, popup, "button_arrow_right", x + 0.75 * W, nextStatsPage(page));
  screen.leftArrow = addArrow(app, popup, "button_arrow_left", x - 0.75 * W, previousStatsPage(page));
  return screen;
}

}  // namespace sol
