#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

// Audio in one or two channels, samples in -1..1.
struct Buffer {
  std::vector<std::vector<double>> channels;

  Buffer(std::size_t channelCount, double seconds);
  std::size_t frames() const { return channels.front().size(); }
  std::size_t channelCount() const { return channels.size(); }
  // Adds a sample at a time in seconds, panned (-1 left .. 1 right).
  void add(std::size_t frame, double value, double pan = 0);
};

std::size_t toFrames(double seconds);
double noteFrequency(double midiNote);

// Deterministic white noise (xorshift), so every build makes the same files.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed | 1) {}
  double next();                       // -1..1
  double uniform(double lo, double hi);
 private:
  std::uint64_t state_;
};

// Attack, decay to a sustain level, release after the note's length.
struct Envelope {
  double attack = 0.01;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.2;
  double at(double t, double length) const;  // t since note start
};

// Exponential fall: 1 at t = 0, 1/e after tau seconds.
double fall(double t, double tau);

// One-pole low-pass; cutoff in Hz.
class OnePole {
 public:
  explicit OnePole(double cutoff);
  double process(double x);
  void setCutoff(double cutoff);
 private:
  double a_ = 0;
  double y_ = 0;
};

// Biquad band-pass (constant peak gain) or low-pass, RBJ cookbook.
class Biquad {
 public:
  static Biquad bandPass(double centre, double q);
  static Biquad lowPass(double cutoff, double q);
  static Biquad highPass(double cutoff, double q);
  double process(double x);
 private:
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A small stereo room: parallel combs into series all-passes per channel.
void addReverb(Buffer& buffer, double wet, double roomSize, double damping);

// Scales the buffer so that its peak lands at the given level (0..1).
void normalizePeak(Buffer& buffer, double peak);
// Scales towards an RMS level but never lets the peak pass the ceiling.
void normalizeLoudness(Buffer& buffer, double rms, double peakCeiling);
double peakOf(const Buffer& buffer);

// Short fades at both ends so that a one-shot starts and stops silently.
void fadeEdges(Buffer& buffer, double fadeIn, double fadeOut);

// Adds everything past `loopFrames` onto the start and cuts it off: the end
// then flows into the start as if the piece had been playing before.
void foldIntoLoop(Buffer& buffer, std::size_t loopFrames);

}  // namespace soundgen
