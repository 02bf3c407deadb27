/*
 * Checks which preference strings select Polish, and that each language gives the code its table
 * is named by.
 */
#include "app/texts/language.h"

#include <gtest/gtest.h>

namespace sol {
namespace {

struct LanguageCase {
  const char* preference;
  Language expected;
};

class ChooseLanguageTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(ChooseLanguageTest, PicksTable) {
  EXPECT_EQ(chooseLanguage(GetParam().preference), GetParam().expected);
}

// The near misses matter as much as the hits: "pl_PL", "pl-PL" and " pl" would fail if matching
// went by prefix or trimmed spaces, "Pl" and "POLISH" if it ignored case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseLanguageTest,
    testing::Values(LanguageCase{"pl", Language::Polish}, LanguageCase{"Polish", Language::Polish},
                    LanguageCase{"PL", Language::Polish}, LanguageCase{"polish", Language::Polish},
                    LanguageCase{"pl_PL", Language::English},
                    LanguageCase{"pl-PL", Language::English},
                    LanguageCase{"Pl", Language::English},
                    LanguageCase{"POLISH", Language::English},
                    LanguageCase{" pl", Language::English}, LanguageCase{"en", Language::English},
                    LanguageCase{"de", Language::English}, LanguageCase{"", Language::English}));

TEST(LanguageCode, NamesTheTables) {
  EXPECT_EQ(languageCode(Language::English), "en");
  EXPECT_EQ(languageCode(Language::Polish), "pl");
}

}  // namespace
}  // namespace sol
