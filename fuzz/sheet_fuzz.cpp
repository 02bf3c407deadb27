// An image-sheet description.
#include "app/sheets/sheet_info.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const sol::SheetLoadResult result = sol::parseSheetInfo(sol::fuzz::textOf(data, size));
  // Two flags that must agree: a sheet with an error text fails, and so does neither of them.
  sol::fuzz::expect(result.sheet.has_value() == result.error.empty(), "a sheet or an error, not both");
  return 0;
}
