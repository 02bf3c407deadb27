#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sol {

// One language's text table, held by the app state as `locs`.
class Localization {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  Localization() = default;
  explicit Localization(Table texts);

  // The text of a key. A composite key (see checkIDMatrix) gives the texts of
  // its parts joined with nothing between them; a part the table lacks stands
  // as its own key, so the gap shows. A plain key the table lacks gives
  // nothing.
  std::optional<std::string> getString(std::string_view key) const;

  // What to draw for a key: its text, or the key itself when there is none.
  std::string displayString(std::string_view key) const;

  bool contains(std::string_view key) const;
  std::size_t size() const { return texts_.size(); }

 private:
  const std::string* find(std::string_view key) const;

  Table texts_;
};

}  // namespace sol
