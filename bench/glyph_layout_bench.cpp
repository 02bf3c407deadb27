/*
 * Times the layout of a multi-line, centred text with a baked bitmap font. The font is loaded and
 * the options are set once before the loop, so an iteration covers only making the text and
 * letting it go.
 */
#include <benchmark/benchmark.h>

#include "app/glyphkit/glyphkit.h"

namespace {

// A rules-popup body: six wrapped lines of Polish text.
const char* const kBody =
    "Przenieś wszystkie karty na stosy bazowe, od asa do króla, w kolorach.\n"
    "Na kolumnach układaj karty malejąco, na przemian czerwone i czarne.\n"
    "Puste miejsce możesz zająć tylko królem. Karty z talii odkrywaj po\n"
    "jednej; gdy talia się skończy, możesz ją przełożyć jeszcze dwa razy.\n"
    "Zażółć gęślą jaźń: każda litera ma swoje miejsce i swój odstęp.\n"
    "Powodzenia!\n";

void BM_BodyTextLayout(benchmark::State& state) {
  sol::Glyphkit kit(sol::Glyphkit::resourceFolder(SOLITAIRE_RESOURCE_DIR), [](const std::string&) {});
  // Without the font there is nothing to measure, so the benchmark reports itself as skipped with
  // an error.
  if (!kit.loadFont("font_cow_white_40").ok()) {
    state.SkipWithError("baked fonts missing: build the resources first");
    return;
  }
  sol::TextOptions options;
  options.text = kBody;
  options.font = "font_cow_white_40";
  options.fontSize = 10;
  options.width = 370.0;
  options.align = sol::TextAlign::Center;
  for (auto _ : state) {
    sol::BitmapText text = kit.newText(options);
    // Uses the glyphs so that the compiler cannot drop the layout as unused work.
    benchmark::DoNotOptimize(text.glyphs().data());
  }
}
BENCHMARK(BM_BodyTextLayout);

}  // namespace
