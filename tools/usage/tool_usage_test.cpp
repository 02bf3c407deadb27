/*
 * Runs the stream form of answerUsage over a table of command lines and checks the returned status
 * and which of two string streams received the usage.
 */
#include "usage/tool_usage.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace tools {
namespace {

constexpr std::string_view kUsage = "usage: tool OUT [--size N]\n";

// status is nullopt when the tool should go on; the two flags say where the whole usage text must
// appear, both false in that case.
struct Case {
  std::vector<std::string> arguments;
  std::optional<int> status;
  bool usageOnOut;
  bool usageOnErr;
};

TEST(ToolUsage, HelpEndsTheRunAndUnknownOptionsAreRefused) {
  const Case cases[] = {
      {{"out"}, std::nullopt, false, false},
      {{"out", "--size", "3"}, std::nullopt, false, false},
      {{"out", "--size", "-3"}, std::nullopt, false, false},
      {{"-", "--size", "--help"}, std::nullopt, false, false},  // a value, not a request
      {{"--help"}, 0, true, false},
      {{"out", "-h"}, 0, true, false},
      {{"--help", "out"}, 0, true, false},
      {{"out", "--sise", "3"}, 2, false, true},
      {{"-x"}, 2, false, true},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    std::ostringstream err;
    // Only --size is known here, so --sise and -x count as unknown. A failure prints the first
    // argument, so a case needs at least one.
    EXPECT_EQ(answerUsage(c.arguments, kUsage, {"--size"}, out, err), c.status) << c.arguments[0];
    EXPECT_EQ(out.str().find(kUsage) != std::string::npos, c.usageOnOut) << c.arguments[0];
    EXPECT_EQ(err.str().find(kUsage) != std::string::npos, c.usageOnErr) << c.arguments[0];
  }
}

}  // namespace
}  // namespace tools
