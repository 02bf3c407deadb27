/*
 * Runs the language choice over a table of preferred locales and environment values, with no call
 * to SDL or the real environment.
 */
#include "platform/sdl/sdl_device.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

struct LanguageCase {
  std::vector<std::string> preferred;
  std::string environment;
  std::string language;
};

TEST(ChooseLanguage, FirstPreferredLocaleThenTheEnvironment) {
  const LanguageCase cases[] = {
      {{"pl"}, "en_US.UTF-8", "pl"},
      {{"PL", "en"}, "", "pl"},
      {{"en", "pl"}, "pl_PL", "en"},
      {{}, "pl_PL.UTF-8", "pl"},
      {{"", "C"}, "pl_PL", "pl"},  // no real preference: the environment decides
      {{}, "", "en"},
  };
  for (const LanguageCase& c : cases) {
    // The cases share this one line, so the message names the environment value to tell which of
    // them failed.
    EXPECT_EQ(chooseLanguage(c.preferred, c.environment), c.language) << "environment " << c.environment;
  }
}

}  // namespace
}  // namespace platform::sdl
