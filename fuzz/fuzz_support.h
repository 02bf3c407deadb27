#pragma once

// Shared by the harnesses: a failed expectation stops the run loudly (the
// fuzzer and the corpus test both see the abort), and the messages the code
// under test writes for the player are kept off the output.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>

namespace sol::fuzz {

inline void expect(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "fuzz harness: expected %s\n", what);
    std::abort();
  }
}

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Silences std::cerr for the life of the object.
class QuietErrors {
 public:
  QuietErrors() : saved_(std::cerr.rdbuf(nullptr)) {}
  ~QuietErrors() {
    std::cerr.rdbuf(saved_);
    std::cerr.clear();
  }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

 private:
  std::streambuf* saved_;
};

}  // namespace sol::fuzz
