/*
 * Runs the loader against real files in a temporary folder, and the parser against JSON given in
 * place. The fixture gives each test an empty localizations folder and a log to search, and a test
 * writes just the language files it needs. A file left unwritten stands for one that cannot be
 * read.
 */
#include "app/texts/localization_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace sol {
namespace {

namespace fs = std::filesystem;

class LoadLocalizationTest : public testing::Test {
 protected:
  void SetUp() override {
    // The test name keeps tests out of each other's folders. For a parameterized test it contains
    // a slash, as in "FallsBackToEnglishWithAMessage/Missing", so the path gains a level and
    // create_directories has to make the parents too.
    dir_ = fs::temp_directory_path() /
           ("texts_test_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "localizations");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const char* name, const std::string& contents) {
    // The temporary stream closes at the end of this statement, so the contents are on disk before
    // the loader opens the file.
    std::ofstream(dir_ / "localizations" / name, std::ios::binary) << contents;
  }

  fs::path dir_;
  std::ostringstream log_;
};

TEST_F(LoadLocalizationTest, ReadsTheChosenLanguage) {
  write("en.json", R"({"TXT_YES": "Yes"})");
  write("pl.json", R"({"TXT_YES": "Tak"})");
  EXPECT_EQ(loadLocalization(dir_, Language::Polish, log_).getString("TXT_YES"), "Tak");
  EXPECT_EQ(loadLocalization(dir_, Language::English, log_).getString("TXT_YES"), "Yes");
}

TEST_F(LoadLocalizationTest, ReportsMissingKeys) {
  write("en.json", R"({"TXT_YES": "Yes"})");
  loadLocalization(dir_, Language::English, log_);
  EXPECT_NE(log_.str().find("lacks"), std::string::npos) << log_.str();
}

struct BrokenCase {
  const char* name;
  const char* polishFile;  // nullptr: no file
};

class BrokenPolishTableTest : public LoadLocalizationTest,
                              public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenPolishTableTest, FallsBackToEnglishWithAMessage) {
  write("en.json", R"({"TXT_YES": "Yes"})");
  if (GetParam().polishFile != nullptr) {
    write("pl.json", GetParam().polishFile);
  }
  const Localization table = loadLocalization(dir_, Language::Polish, log_);
  EXPECT_EQ(table.getString("TXT_YES"), "Yes");
  EXPECT_NE(log_.str().find("falling back to English"), std::string::npos) << log_.str();
}

// "Missing" fails when the file is read, "Truncated" and "Empty" when it is parsed, and
// "NotAnObject" is valid JSON stopped by the object check. The names become test name suffixes, so
// they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenPolishTableTest,
                         testing::Values(BrokenCase{"Missing", nullptr},
                                         BrokenCase{"Truncated", R"({"TXT_YES": "Ta)"},
                                         BrokenCase{"NotAnObject", R"(["Tak"])"},
                                         BrokenCase{"Empty", ""}),
                         [](const testing::TestParamInfo<BrokenCase>& p) { return p.param.name; });

TEST_F(LoadLocalizationTest, NoTableAtAllShowsKeys) {
  // Neither file is written, so the Polish read and the English fallback both fail.
  const Localization table = loadLocalization(dir_, Language::Polish, log_);
  EXPECT_EQ(table.size(), 0U);
  EXPECT_EQ(table.displayString("TXT_YES"), "TXT_YES");
  EXPECT_NE(log_.str().find("keys are shown instead"), std::string::npos) << log_.str();
}

TEST(ParseLocalization, SkipsValuesThatAreNotText) {
  std::ostringstream log;
  const auto table =
      parseLocalization(R"({"TXT_YES": "Yes", "TXT_NO": 7, "TXT_OK": null})", "test", log);
  ASSERT_TRUE(table.has_value());
  // The number and the null are both dropped, which leaves only TXT_YES.
  EXPECT_EQ(table->size(), 1U);
  EXPECT_NE(log.str().find("TXT_NO"), std::string::npos);
  EXPECT_NE(log.str().find("TXT_OK"), std::string::npos);
}

TEST(ParseLocalization, KeepsUtf8Letters) {
  std::ostringstream log;
  const auto table = parseLocalization(R"({"TXT_SOUNDS": "Dźwięki", "TXT_X": "\u0141\u00f3d\u017a"})",
                                       "test", log);
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->getString("TXT_SOUNDS"), "Dźwięki");
  EXPECT_EQ(table->getString("TXT_X"), "Łódź");
}

}  // namespace
}  // namespace sol
