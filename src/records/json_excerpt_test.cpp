/*
 * Checks that short values are quoted in full as compact JSON, and that long or deep ones are cut
 * while remaining valid text.
 */
#include "records/json_excerpt.h"

#include <gtest/gtest.h>

namespace sol {
namespace {

using nlohmann::json;

// The spaces of the parsed source are gone from the quote, since the value is written anew.
TEST(JsonExcerpt, ShortValuesComeWhole) {
  EXPECT_EQ(jsonExcerpt(json::parse(R"({"a": [1, true, null], "b": "x"})")), R"({"a":[1,true,null],"b":"x"})");
  EXPECT_EQ(jsonExcerpt(json(2.5)), "2.5");
  EXPECT_EQ(jsonExcerpt(json::array()), "[]");
}

TEST(JsonExcerpt, LongOrDeepValuesAreCutShort) {
  std::string deep(100'000, '[');
  deep += std::string(100'000, ']');
  const struct {
    const char* what;
    json value;
  } cases[] = {
      {"deep nesting", json::parse(deep)},
      {"a long text", json(std::string(10'000'000, 'x'))},
      {"a long list", json(std::vector<int>(100'000, 7))},
      {"a cut character", json(std::string(58, 'x') + "\xC5\xBC\xC5\xBC")},
  };
  for (const auto& c : cases) {
    const std::string quote = jsonExcerpt(c.value, 60);
    // 60 bytes of text plus the three dots.
    EXPECT_LE(quote.size(), 63u) << c.what;
    EXPECT_TRUE(quote.ends_with("...")) << c.what;
    // With its default settings dump throws on invalid UTF-8, so this fails if a character was
    // split.
    EXPECT_NO_THROW(json(quote).dump()) << c.what << ": still valid UTF-8";
  }
}

}  // namespace
}  // namespace sol
