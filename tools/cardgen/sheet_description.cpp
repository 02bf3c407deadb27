/*
 * Turns a sheet layout into JSON text with the atlas size, one entry for each frame and an empty
 * sequence list. Frames keep the layout's order, so an entry's position is its frame index.
 */
#include "sheet_description.h"

#include <nlohmann/json.hpp>

namespace sol::cardgen {

std::string sheetDescriptionJson(const SheetLayout& layout) {
  // ordered_json keeps keys as inserted, where plain json would sort them.
  nlohmann::ordered_json frames = nlohmann::ordered_json::array();
  for (const SheetFrame& frame : layout.frames) {
    frames.push_back({{"name", frame.name},
                      {"x", frame.x},
                      {"y", frame.y},
                      {"width", frame.width},
                      {"height", frame.height},
                      {"sourceX", 0},
                      {"sourceY", 0},
                      {"sourceWidth", frame.width},
                      {"sourceHeight", frame.height}});
  }
  nlohmann::ordered_json sheet = {{"sheetContentWidth", layout.sheetWidth},
                                  {"sheetContentHeight", layout.sheetHeight},
                                  {"frames", frames},
                                  {"sequences", nlohmann::ordered_json::array()}};
  return sheet.dump(1) + "\n";
}

}  // namespace sol::cardgen
