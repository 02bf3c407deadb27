/*
 * Feeds script text to parseScript and checks both outcomes: a well-formed script becomes typed
 * actions that keep their source line numbers, and a malformed one ends with the number of its
 * first bad line and a reason.
 */
#include "play_script.h"

#include <gtest/gtest.h>

namespace sol::tool {
namespace {

TEST(PlayScript, ReadsEveryActionAndSkipsBlankAndCommentLines) {
  const ParsedScript script = parseScript(
      "# a short game\n"
      "tap 10 20.5\n"
      "\n"
      "drag 1 2 -3 4\n"
      "   tapcard c10_D 7\n"
      "dragcard cK_S 52 columns 3\n"
      "tapstock\n"
      "undo\n"
      "wait 450\n"
      "shot table\n"
      "dump after_undo\n"
      "save progress\n"
      "press slide\n");
  ASSERT_TRUE(script.ok()) << script.error;
  // The text has 13 lines; the comment and the blank line give no action, which leaves 11.
  ASSERT_EQ(script.lines.size(), 11u);
  EXPECT_EQ(script.lines[0].lineNumber, 2);
  // std::get throws when the variant holds another type, so these lines check the kind of action
  // as well as its value.
  EXPECT_EQ(std::get<TapAt>(script.lines[0].action).point.y, 20.5);
  EXPECT_EQ(std::get<DragAlong>(script.lines[1].action).to.x, -3);
  EXPECT_EQ(std::get<TapCard>(script.lines[2].action).name, "c10_D");
  const auto& drag = std::get<DragCard>(script.lines[3].action);
  EXPECT_EQ(drag.number, 52);
  EXPECT_EQ(drag.zone, "columns");
  EXPECT_EQ(drag.index, 3);
  EXPECT_TRUE(std::holds_alternative<TapStock>(script.lines[4].action));
  EXPECT_TRUE(std::holds_alternative<PressUndo>(script.lines[5].action));
  EXPECT_EQ(std::get<Wait>(script.lines[6].action).milliseconds, 450);
  EXPECT_EQ(std::get<Shot>(script.lines[7].action).name, "table");
  EXPECT_EQ(std::get<Dump>(script.lines[8].action).name, "after_undo");
  EXPECT_EQ(std::get<Save>(script.lines[9].action).name, "progress");
  EXPECT_EQ(std::get<Press>(script.lines[10].action).word, "slide");
}

TEST(PlayScript, TheFirstMalformedLineIsNamedByItsNumber) {
  // Several cases sit just past a limit: card number 0 and zone index 0 where counting starts at
  // 1, and 3600001 ms, one more than kLongestWaitMs.
  const std::vector<std::string> malformed{
      "tap 10",
      "tap 10 20 30",
      "tap ten 20",
      "tap 10 nan",
      "drag 1 2 3",
      "tapcard c10_D",
      "tapcard c10_D 0",
      "tapcard c10_D 3x",
      "dragcard c10_D 7 tableau 1",
      "dragcard c10_D 7 columns 0",
      "dragcard c10_D 7 columns",
      "tapstock now",
      "undo 2",
      "wait",
      "wait -5",
      "wait 1e300",
      "wait 3600001",
      "shot",
      "shot ../outside",
      "dump .hidden",
      "dump a b",
      "save",
      "save ../data",
      "press",
      "press undo now",
      "press shuffle",
      "shuffle",
  };
  for (const std::string& line : malformed) {
    const ParsedScript script = parseScript("# start\ntap 1 1\n" + line + "\nundo\nfly\n");
    EXPECT_FALSE(script.ok()) << line;
    EXPECT_EQ(script.errorLine, 3) << line;
    EXPECT_FALSE(script.error.empty()) << line;
  }
}

}  // namespace
}  // namespace sol::tool
