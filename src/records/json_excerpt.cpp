#include "records/json_excerpt.h"

#include <vector>

namespace sol {
namespace {

using nlohmann::json;

// A text as JSON, from at most `limit` of its bytes; a cut character is
// replaced, not thrown over.
std::string quoted(const std::string& text, std::size_t limit) {
  return json(text.substr(0, limit)).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Cuts at most `limit` bytes, never inside a UTF-8 sequence.
void cutAt(std::string& text, std::size_t limit) {
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  text += "...";
}

struct OpenValue {
  const json* value;
  json::const_iterator next;
};

}  // namespace

std::string jsonExcerpt(const json& value, std::size_t limit) {
  std::string out;
  std::vector<OpenValue> open;  // each entry has written one byte, so it stays short
  const json* pending = &value;
  while (out.size() <= limit) {
    if (pending != nullptr) {
      const json& node = *pending;
      pending = nullptr;
      if (node.is_structured()) {
        out += node.is_array() ? '[' : '{';
        open.push_back({&node, node.cbegin()});
      } else if (node.is_string()) {
        out += quoted(node.get_ref<const std::string&>(), limit + 1);
      } else {
        out += node.dump();
      }
      continue;
    }
    if (open.empty()) return out;
    OpenValue& top = open.back();
    if (top.next == top.value->cend()) {
      out += top.value->is_array() ? ']' : '}';
      open.pop_back();
      continue;
    }
    if (top.next != top.value->cbegin()) out += ',';
    if (top.value->is_object()) out += quoted(top.next.key(), limit + 1) + ':';
    pending = &*top.next;
    ++top.next;
  }
  cutAt(out, limit);
  return out;
}

}  // namespace sol
