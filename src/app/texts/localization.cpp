/*
 * Resolves keys to texts: the composite table is asked first, so a composite key is always
 * assembled from its parts, even if the text table holds an entry of that name.
 */
#include "app/texts/localization.h"

#include <utility>

#include "app/texts/id_matrix.h"

namespace sol {

Localization::Localization(Table texts) : texts_(std::move(texts)) {}

std::optional<std::string> Localization::getString(std::string_view key) const {
  if (const std::vector<std::string>* parts = checkIDMatrix(key)) {
    std::string joined;
    for (const std::string& part : *parts) {
      const std::string* text = find(part);
      joined.append(text != nullptr ? *text : part);
    }
    return joined;
  }
  if (const std::string* text = find(key)) {
    return *text;
  }
  return std::nullopt;
}

std::string Localization::displayString(std::string_view key) const {
  return getString(key).value_or(std::string(key));
}

// Looks at stored entries only, so a composite key can give false here although getString returns
// a text for it.
bool Localization::contains(std::string_view key) const { return find(key) != nullptr; }

const std::string* Localization::find(std::string_view key) const {
  const auto it = texts_.find(key);
  return it != texts_.end() ? &it->second : nullptr;
}

}  // namespace sol
