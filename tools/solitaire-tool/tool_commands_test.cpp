/*
 * Drives the tool in process through its one entry point and judges it by exit status, the two
 * captured streams and the files a play run leaves behind. The deal command is tested first and
 * then serves as the source of input: its output is saved as a deal file, edited into broken deals
 * or embedded in a larger data document, and also gives the expected value for dumps. Play tests
 * work in a scratch folder of their own, so none depends on files from another.
 */
#include "tool_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/persistence/saved_deal.h"
#include "platform/headless/headless.h"
#include "table/save_checks/game_knowledge.h"

namespace sol::tool {
namespace {

struct Run {
  int status;
  std::string out;
  std::string err;
};

// The arguments are taken by value so that the strings outlive the call, since runTool only gets a
// view of them. Both streams start empty on each call, which lets a test compare the output of two
// runs directly.
Run run(std::vector<std::string> arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = runTool(arguments, out, err);
  return {status, out.str(), err.str()};
}

TEST(SolitaireTool, DealPrintsARestorableDealOfTheGame) {
  const auto result = run({"deal", "penguin", "--seed", "12"});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto document = nlohmann::json::parse(result.out);
  Problems problems;
  const auto deal = restoreSavedDeal(document, gameKnowledge(), problems);
  // An assertion rather than an expectation, because the deal is dereferenced below. The list of
  // problems is checked separately, so a deal that is restored but with complaints fails as well.
  ASSERT_TRUE(deal);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(deal->game, GameId::penguin);
  EXPECT_EQ(document["previousStates"], nlohmann::json::array());
}

// Three properties together: the same seed repeats the text exactly, a neighbouring seed changes
// it, and leaving the seed out equals seed 1. The last one ties the default to the value that the
// usage text promises.
TEST(SolitaireTool, TheSeedDecidesTheDeal) {
  EXPECT_EQ(run({"deal", "yukon", "--seed", "5"}).out, run({"deal", "yukon", "--seed", "5"}).out);
  EXPECT_NE(run({"deal", "yukon", "--seed", "5"}).out, run({"deal", "yukon", "--seed", "6"}).out);
  EXPECT_EQ(run({"deal", "yukon"}).out, run({"deal", "yukon", "--seed", "1"}).out);
}

TEST(SolitaireTool, BadArgumentsFailWithAMessage) {
  // The cases walk through the checks in turn: no command, an unknown command, no key, two keys
  // that are refused, an option without its value, a signed seed and a wrong option name. Standard
  // output must stay empty each time, so a script reading it never takes an error for a deal.
  const std::vector<std::vector<std::string>> cases{
      {},
      {"shuffle"},
      {"deal"},
      {"deal", "hearts"},
      {"deal", "coming_soon"},
      {"deal", "yukon", "--seed"},
      {"deal", "yukon", "--seed", "-3"},
      {"deal", "yukon", "--speed", "3"},
  };
  for (const auto& arguments : cases) {
    const auto result = run(arguments);
    EXPECT_NE(result.status, 0);
    EXPECT_TRUE(result.out.empty());
    EXPECT_FALSE(result.err.empty());
  }
  EXPECT_NE(run({"deal", "hearts"}).err.find("unknown game key \"hearts\""), std::string::npos);
}

TEST(SolitaireTool, HelpPrintsTheUsageWithEveryGameKey) {
  // The first element spells out its type because the bare braces after it cannot be deduced on
  // their own. The play case has neither --script nor --out and still succeeds, since help is
  // answered before the command sees its arguments.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--help"}, {"-h"}, {"deal", "--help"}, {"play", "yukon", "--help"}}) {
    const auto result = run(arguments);
    EXPECT_EQ(result.status, 0) << arguments[0];
    EXPECT_TRUE(result.err.empty());
    EXPECT_NE(result.out.find("usage: solitaire-tool"), std::string::npos);
    for (const char* key : {"klondike_medium", "spider_4suit", "montana"}) {
      EXPECT_NE(result.out.find(key), std::string::npos) << key;
    }
  }
}

// A scratch folder with a script (and maybe a deal) for one play run.
struct PlayFolder {
  platform::headless::TemporaryDirectory folder;

  // The unnamed stream closes at the end of its statement, so the text is on disk before the path
  // is returned. Writing the same name again replaces the earlier content.
  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream(folder.path() / name) << text;
    return (folder.path() / name).string();
  }
  // Only names the output folder. Nothing here creates it, so the play command has to.
  std::string out() const { return (folder.path() / "out").string(); }
  // Looks in the output folder, not beside the script. A file that was never written makes the
  // parse throw, which fails the test.
  nlohmann::json read(const std::string& name) const {
    std::ifstream in(folder.path() / "out" / name);
    return nlohmann::json::parse(in);
  }
};

TEST(SolitaireTool, PlayWritesShotsAndDumpsOfTheDealAsDealt) {
  PlayFolder scratch;
  // The "#" line is skipped, and the word after shot or dump becomes the file name, here dealt.png
  // and dealt.json.
  const auto script = scratch.write("s.txt", "# look\nshot dealt\nwait 100\ndump dealt\n");
  const auto result = run({"play", "klondike_medium", "--script", script, "--out", scratch.out()});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_GT(std::filesystem::file_size(scratch.folder.path() / "out" / "dealt.png"), 1000u);
  // Neither run names a seed, so this also holds play and deal to the same default. Comparing
  // parsed documents keeps spacing out of it.
  EXPECT_EQ(scratch.read("dealt.json"), nlohmann::json::parse(run({"deal", "klondike_medium"}).out));
}

TEST(SolitaireTool, PlayStartsFromACheckedDealFile) {
  PlayFolder scratch;
  const auto deal = scratch.write("deal.json", run({"deal", "freecell_2suits", "--seed", "9"}).out);
  const auto script = scratch.write("s.txt", "dump start\n");
  const auto result = run({"play", "freecell_2suits", "--deal", deal, "--animations", "off", "--script", script,
                           "--out", scratch.out()});
  ASSERT_EQ(result.status, 0) << result.err;
  // Seed 9 differs from the default 1, so a run that ignored the file and dealt afresh would not
  // match.
  EXPECT_EQ(scratch.read("start.json"), nlohmann::json::parse(run({"deal", "freecell_2suits", "--seed", "9"}).out));

  // The number of cards stays the same after this edit, so a check that merely counted them would
  // let the deal through.
  auto twice = nlohmann::json::parse(run({"deal", "freecell_2suits"}).out);
  twice["columns"][0][0] = twice["columns"][1][0];  // one card twice, another gone
  const auto broken = scratch.write("broken.json", twice.dump());
  const auto refused = run({"play", "freecell_2suits", "--deal", broken, "--script", script, "--out", scratch.out()});
  EXPECT_NE(refused.status, 0);
  EXPECT_NE(refused.err.find("no playable deal"), std::string::npos) << refused.err;
  // The file itself is good, as the first run showed; only the game named on the command line
  // differs from the one it was dealt for.
  const auto otherGame = run({"play", "yukon", "--deal", deal, "--script", script, "--out", scratch.out()});
  EXPECT_NE(otherGame.status, 0);
}

// A deal file is checked as a saved deal is: foundations built by the
// game's rules, face-down cards only where the game has them.
TEST(SolitaireTool, PlayRefusesADealThatPlayCannotProduce) {
  PlayFolder scratch;
  const auto script = scratch.write("s.txt", "dump start\n");
  auto faceDown = nlohmann::json::parse(run({"deal", "freecell_2suits", "--seed", "9"}).out);
  faceDown["columns"][0][0]["revealed"] = false;
  auto loneCard = nlohmann::json::parse(run({"deal", "freecell_2suits", "--seed", "9"}).out);
  auto& column = loneCard["columns"][0];
  // Picks a card that may not start a foundation. Moving it, rather than copying it, keeps the set
  // of cards complete, so only the rule for building foundations can refuse this deal.
  const auto notAnAce = std::find_if(column.begin(), column.end(),
                                     [](const nlohmann::json& card) { return !card["name"].get<std::string>().starts_with("cA"); });
  // The card is copied to the foundation before the erase, which invalidates the iterator.
  loneCard["base"][0].push_back(*notAnAce);
  column.erase(notAnAce);
  // Each deal is paired with words its refusal must contain, so a refusal for some other reason
  // fails the test. Foundations are counted from 1 in the message: index 0 above is "foundation
  // 1". Both rounds reuse deal.json, overwriting it.
  for (const auto& [deal, reason] : {std::pair{faceDown, "face down"}, std::pair{loneCard, "foundation 1"}}) {
    SCOPED_TRACE(reason);
    const auto file = scratch.write("deal.json", deal.dump());
    const auto refused = run({"play", "freecell_2suits", "--deal", file, "--script", script, "--out", scratch.out()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find(reason), std::string::npos) << refused.err;
  }
}

TEST(SolitaireTool, PlayStopsAtTheLineThatCannotBeDone) {
  PlayFolder scratch;
  // The blank line counts, so the bad line is number 3. It lacks the number that the tapcard line
  // of the second script carries.
  const auto malformed = scratch.write("bad.txt", "dump first\n\ntapcard c10_D\n");
  const auto refused = run({"play", "yukon", "--script", malformed, "--out", scratch.out()});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("bad.txt:3:"), std::string::npos) << refused.err;
  // The first line is fine, yet its dump must not exist: the whole script is read before any of it
  // runs, and a malformed one exits with 2 having done nothing.
  EXPECT_FALSE(std::filesystem::exists(scratch.folder.path() / "out" / "first.json"));

  const auto impossible = scratch.write("gone.txt", "dump first\ntapcard cZ_Q 7\ndump second\n");
  const auto stopped = run({"play", "yukon", "--script", impossible, "--out", scratch.out()});
  EXPECT_EQ(stopped.status, 1);
  EXPECT_NE(stopped.err.find("gone.txt:2:"), std::string::npos) << stopped.err;
  EXPECT_TRUE(std::filesystem::exists(scratch.folder.path() / "out" / "first.json"));
  EXPECT_FALSE(std::filesystem::exists(scratch.folder.path() / "out" / "second.json"));
}

// Progress seen from outside: the game starts from a "data.json" (its saved
// deal played), and the saves it would write come out by name. A press of a
// button not on screen names the line and the buttons that are.
TEST(SolitaireTool, PlayStartsFromADataDocumentAndSavesProgress) {
  PlayFolder scratch;
  // Starts as null and turns into nested objects as keys are assigned, so the document holds just
  // the parts set here.
  nlohmann::json data;
  data["gatheredData"]["expPoints"] = 2300;  // level 6, where yukon opens
  data["currentTableConfiguration"] = nlohmann::json::parse(run({"deal", "yukon", "--seed", "4"}).out);
  // A recognisable value: finding 33 again in the first save proves that the saved deal was
  // resumed. That save is the first script line, before any wait could move the clock.
  data["currentTableConfiguration"]["currentTime"] = 33;
  const auto dataFile = scratch.write("data.json", data.dump());
  const auto script = scratch.write("s.txt", "save start\npress slide\nwait 300\npress menu\nsave menu\npress undo\n");
  const auto result = run({"play", "yukon", "--data", dataFile, "--script", script, "--out", scratch.out()});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("s.txt:6: no \"undo\" button on screen (on screen: continue, "), std::string::npos)
      << result.err;
  const nlohmann::json start = scratch.read("start.json");
  EXPECT_EQ(start["gatheredData"]["expPoints"], 2300);
  EXPECT_EQ(start["currentTableConfiguration"]["currentTime"], 33) << "the saved deal is played";
  // Pins the number of top-level entries, so adding or dropping one in the saved document fails
  // here and prints the document. The input had two, so the save fills in the rest.
  EXPECT_EQ(start.size(), 13u) << start.dump();
  EXPECT_TRUE(scratch.read("start.gc.json").contains("achievData"));
  EXPECT_EQ(scratch.read("menu.json")["currentTableConfiguration"]["gameName"], "yukon") << "kept for continue";

  // The data holds a yukon deal, so asking for another game must be refused with the name of the
  // game it belongs to.
  const auto other = run({"play", "klondike_medium", "--data", dataFile, "--script", script, "--out", scratch.out()});
  EXPECT_NE(other.err.find("is of \"yukon\""), std::string::npos) << other.err;
  // Valid JSON, but an array where an object is needed, so it has to be refused by shape and not
  // by a parse error.
  const auto notData = scratch.write("notdata.json", "[1, 2]");
  EXPECT_EQ(run({"play", "yukon", "--data", notData, "--script", script, "--out", scratch.out()}).status, 2);
}

TEST(SolitaireTool, PlayRefusesBadArguments) {
  PlayFolder scratch;
  // A script that can be read, so that in most cases below the fault lies in the other arguments.
  const auto script = scratch.write("s.txt", "undo\n");
  // Covers missing required options, a seed given together with a deal file, bad values, a
  // repeated option, an unknown option, an unknown game and a script that does not exist. Just a
  // non-zero status and some message are required, so the exact code is left open.
  const std::vector<std::vector<std::string>> cases{
      {"play"},
      {"play", "yukon"},
      {"play", "yukon", "--script", script},
      {"play", "yukon", "--out", scratch.out()},
      {"play", "yukon", "--seed", "1", "--deal", script, "--script", script, "--out", scratch.out()},
      {"play", "yukon", "--animations", "maybe", "--script", script, "--out", scratch.out()},
      {"play", "yukon", "--seed", "x", "--script", script, "--out", scratch.out()},
      {"play", "yukon", "--script", script, "--script", script, "--out", scratch.out()},
      {"play", "yukon", "--speed", "3", "--script", script, "--out", scratch.out()},
      {"play", "hearts", "--script", script, "--out", scratch.out()},
      {"play", "yukon", "--script", scratch.out() + "/none.txt", "--out", scratch.out()},
  };
  for (const auto& arguments : cases) {
    const auto result = run(arguments);
    EXPECT_NE(result.status, 0) << arguments.size();
    EXPECT_FALSE(result.err.empty());
  }
}

// A folder where a file belongs is refused by name, as other bad arguments
// are, before anything is dealt.
TEST(SolitaireTool, PlayRefusesAFolderForAFile) {
  PlayFolder scratch;
  const auto script = scratch.write("s.txt", "undo\n");
  const std::string folder = scratch.folder.path().string();
  // The folder takes the place of the deal, the data and the script in turn, with everything else
  // valid. The option under test is at index 2 in each case, which is what the failure message
  // prints.
  const std::vector<std::vector<std::string>> cases{
      {"play", "yukon", "--deal", folder, "--script", script, "--out", scratch.out()},
      {"play", "yukon", "--data", folder, "--script", script, "--out", scratch.out()},
      {"play", "yukon", "--script", folder, "--out", scratch.out()},
  };
  for (const auto& arguments : cases) {
    const auto result = run(arguments);
    EXPECT_EQ(result.status, 2) << arguments[2];
    EXPECT_NE(result.err.find(folder + " is a folder"), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace sol::tool
