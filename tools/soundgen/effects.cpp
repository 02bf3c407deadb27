#include "effects.h"

#include <cmath>

#include "instruments.h"

namespace soundgen {
namespace {

// A card landing on felt: a soft papery snap over a low thump.
void tap(Buffer& b, double at, double gain, std::uint64_t seed) {
  noiseHit(b, at, gain * 0.9, 2400, 0.9, 0.008, seed);
  noiseHit(b, at, gain * 0.5, 5200, 1.2, 0.004, seed + 1);
  glide(b, at, 0.05, 210, 120, gain * 0.5, 0.015);
}

Buffer cardTap() {
  Buffer b(1, 0.15);
  tap(b, 0.002, 1.0, 11);
  return b;
}

// A card turned over: a short rising swish, then the tap.
Buffer cardFlip() {
  Buffer b(1, 0.22);
  Noise noise(21);
  for (std::size_t i = 0; i < toFrames(0.07); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double swell = std::sin(kPi * t / 0.07);
    b.add(i, 0.35 * swell * swell * noise.next());
  }
  Biquad shape = Biquad::bandPass(3200, 0.7);
  for (double& s : b.channels[0]) s = shape.process(s);
  tap(b, 0.07, 0.8, 23);
  return b;
}

// A riffle: a run of card snaps that speeds up, then the deck squared.
Buffer shuffle(double seconds, std::uint64_t seed) {
  Buffer b(1, seconds + 0.2);
  Noise jitter(seed);
  double t = 0.01;
  int k = 0;
  while (t < seconds - 0.12) {
    const double gain = 0.35 + 0.25 * jitter.uniform(0, 1);
    noiseHit(b, t, gain, jitter.uniform(2500, 4200), 1.1, 0.006, seed + static_cast<std::uint64_t>(k++));
    t += 0.018 + 0.03 * (1 - t / seconds) * jitter.uniform(0.6, 1.4);
  }
  tap(b, seconds - 0.08, 0.9, seed + 99);
  tap(b, seconds - 0.02, 0.7, seed + 98);
  return b;
}

Buffer cardShuffle() { return shuffle(0.75, 31); }

// A soft, round button pop.
Buffer buttonPress() {
  Buffer b(1, 0.14);
  glide(b, 0.001, 0.09, 950, 520, 0.8, 0.03);
  noiseHit(b, 0.001, 0.25, 3000, 1.5, 0.003, 41);
  return b;
}

// Rising bell arpeggio with a bright final chord.
Buffer levelUp() {
  Buffer b(1, 2.8);
  const double notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) bell(b, {0.11 * i, 0.2, notes[i], 0.3}, 0.5);
  for (double p : {84.0, 88.0, 91.0}) bell(b, {0.5, 0.6, p, 0.22}, 0.8);
  addReverb(b, 0.3, 0.8, 0.3);
  return b;
}

// Two high chimes and a little shimmer.
Buffer starAwarded() {
  Buffer b(1, 2.0);
  bell(b, {0.0, 0.2, 88, 0.3}, 0.5);
  bell(b, {0.09, 0.4, 95, 0.3}, 0.7);
  Noise sparkle(51);
  for (int i = 0; i < 10; ++i) bell(b, {0.15 + 0.05 * i, 0.05, sparkle.uniform(96, 104), 0.05}, 0.15);
  addReverb(b, 0.3, 0.8, 0.3);
  return b;
}

// A padlock: two metallic clicks and an opening chime.
Buffer lockUnlocked() {
  Buffer b(1, 1.4);
  noiseHit(b, 0.0, 0.9, 3600, 8, 0.012, 61);
  noiseHit(b, 0.0, 0.5, 1500, 6, 0.02, 62);
  noiseHit(b, 0.12, 1.0, 2800, 10, 0.016, 63);
  noiseHit(b, 0.12, 0.5, 1200, 6, 0.025, 64);
  bell(b, {0.22, 0.3, 79, 0.22}, 0.5);
  bell(b, {0.3, 0.4, 86, 0.2}, 0.6);
  addReverb(b, 0.25, 0.75, 0.35);
  return b;
}

// Victory fanfare: brass chords I - IV - V - I with bells on top.
Buffer gameWon() {
  Buffer b(1, 3.6);
  const double chords[][3] = {{60, 64, 67}, {65, 69, 72}, {67, 71, 74}, {72, 76, 79}};
  const double starts[] = {0.0, 0.3, 0.6, 1.0};
  const double lengths[] = {0.25, 0.25, 0.35, 1.2};
  for (int c = 0; c < 4; ++c) {
    for (double p : chords[c]) brass(b, {starts[c], lengths[c], p, 0.16});
    bass(b, {starts[c], lengths[c], chords[c][0] - 24, 0.3});
  }
  const double melody[] = {79, 81, 83, 84};
  for (int i = 0; i < 4; ++i) bell(b, {starts[i], 0.2, melody[i], 0.16}, 0.7);
  for (double p : {88.0, 91.0, 96.0}) bell(b, {1.0, 0.8, p, 0.1}, 1.0);
  addReverb(b, 0.3, 0.85, 0.3);
  return b;
}

// The waste turned back onto the stock: a whoosh under a quick riffle.
Buffer reshuffleInGame() {
  Buffer b = shuffle(0.55, 71);
  Buffer out(1, 1.0);
  Noise noise(72);
  Biquad air = Biquad::bandPass(900, 0.6);
  for (std::size_t i = 0; i < toFrames(0.45); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double swell = std::sin(kPi * t / 0.45);
    out.add(i, 0.5 * swell * swell * air.process(noise.next()));
  }
  for (std::size_t i = 0; i < b.frames(); ++i) out.add(i + toFrames(0.15), b.channels[0][i]);
  bell(out, {0.7, 0.1, 84, 0.12}, 0.4);
  addReverb(out, 0.2, 0.7, 0.4);
  return out;
}

// A firework: a rising whistle, a deep bang and a shower of crackles.
Buffer firecracker(std::uint64_t seed, double whistle, int crackles) {
  Buffer b(1, whistle + 1.6);
  if (whistle > 0) glide(b, 0, whistle, 1400, 2600, 0.12, 10);
  const double bang = whistle;
  noiseHit(b, bang, 1.0, 180, 0.6, 0.09, seed);
  noiseHit(b, bang, 0.6, 900, 0.7, 0.03, seed + 1);
  Noise scatter(seed + 2);
  for (int i = 0; i < crackles; ++i) {
    const double t = bang + 0.12 + 0.9 * std::pow(scatter.uniform(0, 1), 1.6);
    noiseHit(b, t, scatter.uniform(0.1, 0.35), scatter.uniform(2500, 6000), 2.0, 0.004,
             seed + 10 + static_cast<std::uint64_t>(i));
  }
  addReverb(b, 0.35, 0.85, 0.25);
  return b;
}

// The reminder chime: a gentle rising fifth.
Buffer notification() {
  Buffer b(1, 1.5);
  bell(b, {0.0, 0.2, 76, 0.3}, 0.6);
  bell(b, {0.16, 0.5, 83, 0.3}, 0.8);
  addReverb(b, 0.25, 0.8, 0.3);
  return b;
}

}  // namespace

const std::map<std::string, std::function<Buffer()>>& effects() {
  static const std::map<std::string, std::function<Buffer()>> table = {
      {"card_tap", cardTap},
      {"card_flip", cardFlip},
      {"card_shuffle", cardShuffle},
      {"button_press", buttonPress},
      {"level_up", levelUp},
      {"star_awarded", starAwarded},
      {"lock_unlocked", lockUnlocked},
      {"game_won", gameWon},
      {"reshuffle_ingame", reshuffleInGame},
      {"firecracker_1", [] { return firecracker(81, 0.45, 28); }},
      {"firecracker_3", [] { return firecracker(91, 0.0, 40); }},
      {"notification", notification},
  };
  return table;
}

}  // namespace soundgen
