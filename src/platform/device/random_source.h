#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The one source of random numbers. The app leaves it unseeded (seeded from
// the OS); tests and solitaire-tool seed it so that deals are reproducible.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A whole number from lo to hi, both included (lo <= hi).
  virtual int between(int lo, int hi) = 0;
  // A number in [0, 1).
  virtual double unit() = 0;
};

// Mersenne Twister with our own range mapping, so that a seed gives the same
// numbers with every standard library (distributions are not portable).
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  static SeededRandom fromEntropy();

  int between(int lo, int hi) override;
  double unit() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace platform
