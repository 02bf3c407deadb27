/*
 * Walks the display tree from the topmost layer down and turns the listening nodes it recognises
 * into action words, each paired with a point where a touch would land on that node. A node is
 * named first, by its sprite sequence or label text, and is kept only if a hit test at one of its
 * sample points returns it in front. Nothing is cached, so each query walks the tree again and
 * reflects the stage at that moment. Without a host the list is empty, and the other two queries
 * follow from that.
 */
#include "visible_buttons.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "platform/display/node.h"
#include "platform/touch/hit_test.h"

namespace sol::tool {
namespace {

// Icon buttons, known by their sprite sequence.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kSequenceWords{{
    {"button_undo_square", "undo"},
    {"button_reshuffle_square", "restart"},
    {"button_home_square", "menu"},
    {"button_settings_square", "settings"},
    {"button_info_square", "rules"},
    {"button_more_square", "slide"},
    {"button_maincard_cont", "continue"},
}};

// Labelled buttons, known by the text key of their label.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kLabelWords{{
    {"TXT_SKIP", "yes"},
    {"TXT_YES", "yes"},
    {"TXT_RATEUS_YEAHSURE", "yes"},
    {"TXT_NO", "no"},
    {"TXT_RATEUS_MAYBELATER", "no"},
    {"TXT_BUTTON_OK", "ok"},
    {"TXT_OK", "ok"},
    {"TXT_BUTTON_BACK", "back"},
    {"TXT_BACK", "back"},
    {"TXT_RESTART", "restart"},
    {"TXT_MENU", "menu"},
    {"TXT_ADS_POPUP_SHOW", "video"},
}};

// Serves both to pick candidates and to filter hit tests, so a listening node with no known word
// still covers the buttons beneath it.
bool listens(const platform::Node& node) {
  return static_cast<bool>(node.touchListener) || static_cast<bool>(node.tapListener);
}

std::string sequenceOf(const platform::Node& node) {
  if (node.kind != platform::NodeKind::Sprite || node.sequenceIndex >= node.sequences.size()) return "";
  return node.sequences[node.sequenceIndex].name;
}

// The sequence is tried before the label, and a node without a sequence name gets no word even if
// its label would match. Labels are compared with the displayed text of each key, so matching
// follows the current strings; if two keys show the same text, the earlier table row wins.
std::string wordOf(const App& app, const platform::Node& node) {
  const std::string sequence = sequenceOf(node);
  if (sequence.empty()) return "";
  for (const auto& [known, word] : kSequenceWords) {
    if (sequence == known) return std::string(word);
  }
  if (node.name.empty()) return "";
  if (node.name == "OK") return "ok";  // the settings' own label
  for (const auto& [key, word] : kLabelWords) {
    if (node.name == app.locs.displayString(std::string(key))) return std::string(word);
  }
  return "";
}

// A point of the node inside the window where it is the topmost object
// that takes touches.
std::optional<platform::Point> pressPoint(const App& app, const std::shared_ptr<platform::Node>& node) {
  // Tries the centres of a 9 by 9 grid: on a node 90 wide starting at x = 0 the columns lie at 5,
  // 15, up to 85. A gap between covering objects that falls between these points is missed.
  const platform::Viewport& screen = app.host->viewport();
  const platform::Rect bounds = platform::stageBounds(*node);
  constexpr int kSteps = 9;
  for (int row = 0; row < kSteps; ++row) {
    for (int column = 0; column < kSteps; ++column) {
      const platform::Point point{bounds.x + bounds.width * (column + 0.5) / kSteps,
                                  bounds.y + bounds.height * (row + 0.5) / kSteps};
      // Stage bounds can reach past the window, and a point out there could pass the hit test
      // though no finger can reach it.
      if (point.x < screen.screenOriginX || point.x > screen.screenOriginX + screen.actualContentWidth ||
          point.y < screen.screenOriginY || point.y > screen.screenOriginY + screen.actualContentHeight) {
        continue;
      }
      const auto hits = platform::hitTest(app.host->stage(), point, listens);
      if (!hits.empty() && hits.front() == node) return point;
    }
  }
  return std::nullopt;
}

void collect(const App& app, const std::shared_ptr<platform::Node>& node, std::vector<VisibleButton>& found) {
  if (!node->visible) return;
  // Later children lie above earlier ones.
  for (auto child = node->children.rbegin(); child != node->children.rend(); ++child) collect(app, *child, found);
  if (!listens(*node)) return;
  const std::string word = wordOf(app, *node);
  if (word.empty()) return;
  // The first pressable node of a word wins. A covered one is never added, so it does not block a
  // lower node with the same word.
  if (std::ranges::any_of(found, [&word](const VisibleButton& b) { return b.word == word; })) return;
  if (const auto point = pressPoint(app, node)) found.push_back({word, *point});
}

}  // namespace

std::vector<VisibleButton> visibleButtons(const App& app) {
  std::vector<VisibleButton> found;
  if (app.host == nullptr) return found;
  const platform::Node& root = app.host->stage().root();
  // Starts at the root's children, so a listener on the root itself is not reported.
  for (auto layer = root.children.rbegin(); layer != root.children.rend(); ++layer) collect(app, *layer, found);
  return found;
}

std::optional<VisibleButton> findVisibleButton(const App& app, const std::string& word) {
  for (VisibleButton& button : visibleButtons(app)) {
    if (button.word == word) return std::move(button);
  }
  return std::nullopt;
}

std::string visibleButtonWords(const App& app) {
  std::vector<std::string> words;
  for (const VisibleButton& button : visibleButtons(app)) words.push_back(button.word);
  // Sorting makes the text independent of stacking order.
  std::ranges::sort(words);
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : ", ") + word;
  return text.empty() ? "none" : text;
}

}  // namespace sol::tool
