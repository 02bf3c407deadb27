#include "tool_commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/persistence/saved_deal.h"

namespace sol::tool {
namespace {

struct Run {
  int status;
  std::string out;
  std::string err;
};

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
  const auto deal = restoreSavedDeal(document, problems);
  ASSERT_TRUE(deal);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(deal->gameName, "penguin");
  EXPECT_EQ(document["previousStates"], nlohmann::json::array());
}

TEST(SolitaireTool, TheSeedDecidesTheDeal) {
  EXPECT_EQ(run({"deal", "yukon", "--seed", "5"}).out, run({"deal", "yukon", "--seed", "5"}).out);
  EXPECT_NE(run({"deal", "yukon", "--seed", "5"}).out, run({"deal", "yukon", "--seed", "6"}).out);
  EXPECT_EQ(run({"deal", "yukon"}).out, run({"deal", "yukon", "--seed", "1"}).out);
}

TEST(SolitaireTool, BadArgumentsFailWithAMessage) {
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

}  // namespace
}  // namespace sol::tool
