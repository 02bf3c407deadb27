/*
 * Reads single fields of a saved JSON object into variables that already hold their defaults. The
 * read methods fetch the value through find, test its type and range, and assign only when it
 * fits; otherwise the target stays untouched and a line goes into the shared problem list. Nothing
 * here stops a load, so one bad field does not cost the others.
 */
#include "records/json_fields.h"

#include <cmath>
#include <cstdint>

#include "records/json_excerpt.h"

namespace sol {

using nlohmann::json;

// Takes 3 and 3.0 but not 3.5, "3" or true. Each number type is first brought to 64 bits and only
// then compared with the range, so the final cast to int cannot lose anything.
std::optional<int> wholeNumber(const json& value, int minimum, int maximum) {
  std::int64_t whole = 0;
  // Must come before the integer test, which is also true for unsigned values. A number above the
  // signed 64-bit range would turn negative there and could slip into the range.
  if (value.is_number_unsigned()) {
    const auto unsignedValue = value.get<std::uint64_t>();
    if (unsignedValue > static_cast<std::uint64_t>(maximum)) {
      return std::nullopt;
    }
    whole = static_cast<std::int64_t>(unsignedValue);
  } else if (value.is_number_integer()) {
    whole = value.get<std::int64_t>();
  } else if (value.is_number_float()) {
    const double number = value.get<double>();
    // The size limit keeps the cast below defined, since a double such as 1e300 does not fit 64
    // bits. 4.0e9 already lies beyond any int, so no acceptable value is refused.
    if (!std::isfinite(number) || std::floor(number) != number || std::fabs(number) > 4.0e9) {
      return std::nullopt;
    }
    whole = static_cast<std::int64_t>(number);
  } else {
    return std::nullopt;
  }
  if (whole < minimum || whole > maximum) {
    return std::nullopt;
  }
  return static_cast<int>(whole);
}

// The object and the problem list are held by reference and must outlive the reader.
FieldReader::FieldReader(const json& object, std::string where, Problems& problems, Missing missing)
    : object_(object), where_(std::move(where)), problems_(problems), missing_(missing) {}

// With where "gatheredData" and key "expPoints" this gives "gatheredData.expPoints"; an empty
// where marks the top level and leaves the bare key.
std::string FieldReader::pathOf(std::string_view key) const {
  return where_.empty() ? std::string(key) : where_ + "." + std::string(key);
}

// A key saved as null counts as present: the caller gets a pointer to the null and then reports it
// as unfit. The pointer leads into the saved object and is valid only as long as that object is
// unchanged.
const json* FieldReader::find(std::string_view key) {
  const auto found = object_.find(std::string(key));
  if (found == object_.end()) {
    if (missing_ == Missing::reported) {
      problems_.push_back(pathOf(key) + ": missing; start value kept");
    }
    return nullptr;
  }
  return &*found;
}

const json* FieldReader::findRecord(std::string_view key) {
  const json* value = find(key);
  if (value != nullptr && !value->is_object()) {
    problems_.push_back(pathOf(key) + ": " + jsonExcerpt(*value) + " is not a record; start values kept");
    return nullptr;
  }
  return value;
}

// Looks the key up directly and not through find, which could add a second line about a missing
// key. The kept value is the target's current one, so call this before changing the target.
void FieldReader::reportUnfit(std::string_view key, std::string_view expected, const json& kept) {
  const auto found = object_.find(std::string(key));
  const std::string value = found == object_.end() ? "nothing" : jsonExcerpt(*found);
  problems_.push_back(pathOf(key) + ": " + value + " is not " + std::string(expected) + "; kept " +
                      jsonExcerpt(kept));
}

bool FieldReader::readFlag(std::string_view key, bool& into) {
  const json* value = find(key);
  if (value == nullptr) {
    return false;
  }
  if (!value->is_boolean()) {
    reportUnfit(key, "true or false", into);
    return false;
  }
  into = value->get<bool>();
  return true;
}

bool FieldReader::readWhole(std::string_view key, int& into, int minimum, int maximum) {
  const json* value = find(key);
  if (value == nullptr) {
    return false;
  }
  const auto whole = wholeNumber(*value, minimum, maximum);
  if (!whole) {
    reportUnfit(key, "a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum),
                into);
    return false;
  }
  into = *whole;
  return true;
}

bool FieldReader::readNumber(std::string_view key, double& into, double minimum, double maximum) {
  const json* value = find(key);
  if (value == nullptr) {
    return false;
  }
  // The type is tested first because get<double> throws on a text or a record. Both limits are
  // allowed values.
  const bool fits = value->is_number() && value->get<double>() >= minimum && value->get<double>() <= maximum;
  if (!fits) {
    reportUnfit(key, "a number from " + jsonExcerpt(minimum) + " to " + jsonExcerpt(maximum), into);
    return false;
  }
  into = value->get<double>();
  return true;
}

// The match is exact, including upper and lower case. A value that is not a text falls through to
// the same report as an unknown one.
bool FieldReader::readChoice(std::string_view key, std::string& into,
                             std::span<const std::string_view> choices) {
  const json* value = find(key);
  if (value == nullptr) {
    return false;
  }
  if (value->is_string()) {
    const auto& text = value->get_ref<const std::string&>();
    for (const auto choice : choices) {
      if (text == choice) {
        into = text;
        return true;
      }
    }
  }
  reportUnfit(key, "one of the known values", into);
  return false;
}

}  // namespace sol
