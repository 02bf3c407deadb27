/*
 * Checks decodeSaveText from the raw text to the record and the problems it returns. A table of
 * small texts, some sound and some with one flaw, is decoded case by case and compared with the
 * expected record and report. A second test repeats one flaw a thousand times to pin that a kind
 * of damage yields a single problem.
 */
#include "records/save_text.h"

#include <gtest/gtest.h>

#include <string>

namespace sol {
namespace {

using nlohmann::json;

struct TextCase {
  const char* what;
  std::string text;
  json expected;            // the record read; null: none
  const char* reported;     // a part of the one problem noted; "": none
};

// The value goes in as raw JSON text, so the caller supplies the quotes of a string and may pass
// malformed bytes. The sound "b" behind it shows that reading went on correctly after the damage.
std::string record(const std::string& value) { return R"({"a": )" + value + R"(, "b": 7})"; }
std::string repeated(std::size_t count, char c) { return std::string(count, c); }

TEST(SaveText, DamageInOneValueSpoilsOnlyThatValue) {
  // Replacement goes by the byte: the cut sequence E2 82 gives two U+FFFD and the encoded
  // surrogate three, while an unknown escape loses only its backslash. The number limit counts
  // characters: 1 and 63 zeros make 64 and read as 1e63, one more zero makes 65 and gives null.
  const TextCase cases[] = {
      {"a sound record", record(R"("x")"), {{"a", "x"}, {"b", 7}}, ""},
      {"well-formed UTF-8 and escapes", record(R"("\u00e9\ud83d\ude00\n\"é😀")"),
       {{"a", "\u00e9\U0001F600\n\"\u00e9\U0001F600"}, {"b", 7}}, ""},
      {"a byte that is not UTF-8", record("\"gr\xFF" "en\""), {{"a", "gr\uFFFDen"}, {"b", 7}}, "not UTF-8"},
      {"a cut sequence", record("\"\xE2\x82\""), {{"a", "\uFFFD\uFFFD"}, {"b", 7}}, "not UTF-8"},
      {"an overlong form", record("\"\xC0\xAF\""), {{"a", "\uFFFD\uFFFD"}, {"b", 7}}, "not UTF-8"},
      {"an encoded surrogate", record("\"\xED\xA0\x80\""), {{"a", "\uFFFD\uFFFD\uFFFD"}, {"b", 7}}, "not UTF-8"},
      {"a raw control character", record("\"a\tb\""), {{"a", "a\uFFFDb"}, {"b", 7}}, "not UTF-8"},
      {"an unknown escape", record(R"("a\qb")"), {{"a", "a\uFFFDqb"}, {"b", 7}}, "not UTF-8"},
      {"a lone surrogate escape", record(R"("\ud800x")"), {{"a", "\uFFFDud800x"}, {"b", 7}}, "not UTF-8"},
      {"a bad byte in a key", "{\"m\xFFsic\": true, \"b\": 7}", {{"m\uFFFDsic", true}, {"b", 7}}, "not UTF-8"},
      {"the longest text", record('"' + repeated(kMostSavedTextBytes, 'x') + '"'),
       {{"a", repeated(kMostSavedTextBytes, 'x')}, {"b", 7}}, ""},
      {"one byte longer", record('"' + repeated(kMostSavedTextBytes + 1, 'x') + '"'), {{"a", ""}, {"b", 7}},
       "longer than any save"},
      {"a 20 MB text", record('"' + repeated(20'000'000, 'x') + '"'), {{"a", ""}, {"b", 7}}, "longer than any save"},
      {"a megabyte of spaces inside", "{\"a\":" + repeated(1 << 20, ' ') + "1, \"b\": 7}", {{"a", 1}, {"b", 7}}, ""},
      {"a number past a double", record("1e999"), {{"a", nullptr}, {"b", 7}}, "no save writes"},
      {"the longest number", record("1" + repeated(kMostNumberBytes - 1, '0')),
       {{"a", 1e63}, {"b", 7}}, ""},
      {"one digit more", record("1" + repeated(kMostNumberBytes, '0')), {{"a", nullptr}, {"b", 7}}, "no save writes"},
      {"junk after the record", record("1") + "{\"a\": 2", {{"a", 1}, {"b", 7}}, "left unread"},
      {"a torn append", record("1") + record("2").substr(0, 5), {{"a", 1}, {"b", 7}}, "left unread"},
      {"white space after the record", record("1") + " \n\t\r", {{"a", 1}, {"b", 7}}, ""},
      {"a cut record", record("1").substr(0, 8), nullptr, ""},
      {"a list, not a record", "[1, 2]", nullptr, ""},
      {"nothing", "", nullptr, ""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    const SaveText read = decodeSaveText(c.text);
    // Without a record only its absence is checked, not the problems noted.
    if (c.expected.is_null()) {
      EXPECT_FALSE(read.document);
      continue;
    }
    // ASSERT ends the whole test here, as the next line would dereference an empty optional.
    ASSERT_TRUE(read.document);
    EXPECT_EQ(*read.document, c.expected);
    if (*c.reported == '\0') {
      EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    } else {
      ASSERT_EQ(read.problems.size(), 1u);
      EXPECT_NE(read.problems[0].find(c.reported), std::string::npos) << read.problems[0];
    }
  }
}

TEST(SaveText, EachKindOfDamageIsReportedOnceWhereverItRecurs) {
  std::string text = "{";
  for (int i = 0; i < 1000; ++i) text += "\"k" + std::to_string(i) + "\": \"\xFF\", ";
  text += "\"end\": 1}junk";
  const SaveText read = decodeSaveText(text);
  ASSERT_TRUE(read.document);
  // k0 to k999 and the final "end": a damaged value does not cost its key.
  EXPECT_EQ(read.document->size(), 1001u);
  // One problem for all the bad texts, with their count, and one for the junk behind the brace.
  ASSERT_EQ(read.problems.size(), 2u);
  EXPECT_NE(read.problems[0].find("1000 text(s)"), std::string::npos) << read.problems[0];
}

}  // namespace
}  // namespace sol
