// A script of `solitaire-tool play`.
#include "fuzz_support.h"
#include "solitaire-tool/play_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const sol::tool::ParsedScript script = sol::tool::parseScript(sol::fuzz::textOf(data, size));
  // Both directions count: a script that parsed must carry no error text, and one that failed must
  // say why.
  sol::fuzz::expect(script.ok() == script.error.empty(), "an error only for a malformed script");
  for (const auto& line : script.lines) {
    // get_if gives null for a line with another action, which passes unchecked.
    if (const auto* wait = std::get_if<sol::tool::Wait>(&line.action)) {
      sol::fuzz::expect(wait->milliseconds <= sol::tool::kLongestWaitMs, "a bounded wait");
    }
  }
  return 0;
}
