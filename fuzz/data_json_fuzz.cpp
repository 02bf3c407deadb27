// "data.json" through the real load, a save and a reload.
#include "fuzz_support.h"
#include "save_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sol::fuzz::loadSaveAndReload("data.json", sol::fuzz::textOf(data, size));
  return 0;
}
