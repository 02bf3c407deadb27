#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sol {

// What a load found wrong, one readable line each ("gatheredData.expPoints: ...").
using Problems = std::vector<std::string>;

// A whole number within [minimum, maximum], also from a float without a fraction.
// Messages quote saved values through jsonExcerpt, never whole.
std::optional<int> wholeNumber(const nlohmann::json& value, int minimum, int maximum);

// Reads the fields of one saved object, each on its own: a missing or unfit
// value leaves the target as it was (its default), and an unfit one is noted
// in the problems so the caller can tell the player what was not restored.
class FieldReader {
 public:
  enum class Missing { quiet, reported };

  FieldReader(const nlohmann::json& object, std::string where, Problems& problems,
              Missing missing = Missing::reported);

  // Each returns true when it took the saved value.
  bool readFlag(std::string_view key, bool& into);
  // Numbers within [minimum, maximum]; any other value is unfit.
  bool readWhole(std::string_view key, int& into, int minimum, int maximum);
  bool readNumber(std::string_view key, double& into, double minimum, double maximum);
  bool readChoice(std::string_view key, std::string& into,
                  std::span<const std::string_view> choices);

  // The saved value of the key, or nullptr when the key is missing (reported
  // unless missing keys are quiet).
  const nlohmann::json* find(std::string_view key);
  // The same for a value that must be a record: any other value is
  // reported and taken as missing.
  const nlohmann::json* findRecord(std::string_view key);
  void reportUnfit(std::string_view key, std::string_view expected, const nlohmann::json& kept);
  std::string pathOf(std::string_view key) const;

 private:
  const nlohmann::json& object_;
  std::string where_;
  Problems& problems_;
  Missing missing_;
};

}  // namespace sol
