#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sol {

// The text table and the text functions the screens format with.
class TextServices {
 public:
  // Loads the text table of a language code ("en" or "pl").
  virtual void loadLocs(const std::string& languageCode) = 0;
  // Wraps the text into lines of at most lineBytes.
  virtual std::string cutString(std::string_view text, std::size_t lineBytes) = 0;
  virtual std::string returnFormattedTime(int seconds) = 0;

 protected:
  ~TextServices() = default;
};

}  // namespace sol
