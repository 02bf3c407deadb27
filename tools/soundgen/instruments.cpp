/*
 * Synthesises single notes and hits and mixes them into a buffer at a given start time. An
 * instrument sets up its oscillator, filter or noise state, then hands a per-frame function to a
 * shared render loop, which calls it in time order and adds the result. That state lives only for
 * the one call, so notes do not disturb each other and chords are built by repeated calls. Sounds
 * with a release or ring are rendered past the note's length to leave room for it.
 */
#include "instruments.h"

#include <array>
#include <cmath>
#include <vector>

namespace soundgen {
namespace {

// One cycle of a harmonic mix, read with linear interpolation.
class Wavetable {
 public:
  // The extra last entry repeats the start of the cycle, so interpolation from the final step has
  // a right-hand neighbour.
  explicit Wavetable(const std::vector<double>& harmonics) : table_(kSize + 1, 0.0) {
    for (std::size_t i = 0; i <= kSize; ++i) {
      const double phase = 2 * kPi * static_cast<double>(i) / kSize;
      for (std::size_t h = 0; h < harmonics.size(); ++h)
        table_[i] += harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
    }
  }
  // Phase counts cycles, not radians, and whole cycles drop out: 1.25 reads entry 1024 of 4096.
  double at(double phase) const {
    const double pos = (phase - std::floor(phase)) * kSize;
    const auto i = static_cast<std::size_t>(pos);
    const double frac = pos - static_cast<double>(i);
    return table_[i] + (table_[i + 1] - table_[i]) * frac;
  }

 private:
  static constexpr std::size_t kSize = 4096;
  std::vector<double> table_;
};

const Wavetable& padTable() {
  static const Wavetable table({1.0, 0.42, 0.22, 0.12, 0.07, 0.04, 0.025, 0.015});
  return table;
}

// Runs a per-frame voice over the note's frames, release included.
template <typename Voice>
void render(Buffer& out, double start, double seconds, double pan, Voice&& voice) {
  // The voice is called once per frame even where the buffer has already ended, so voices may
  // advance their own state on each call.
  const std::size_t first = toFrames(start);
  const std::size_t count = toFrames(seconds);
  // The fade lasts 20 ms, or a quarter of a short sound: 12.5 ms for one of 50 ms.
  const double fadeOut = std::min(0.02, seconds / 4);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Every voice ends with a short fade, so a cut tail never clicks.
    const double tail = std::min(1.0, (seconds - t) / fadeOut);
    out.add(first + i, voice(t) * tail, pan);
  }
}

// Correction that rounds off the jump of a sawtooth within one frame on either side of the wrap.
// Here t is the position in the cycle and dt the phase step. It runs to 1 just before the wrap and
// starts at -1 after it, so the corrected saw meets at 0 from both sides.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

void pad(Buffer& out, const Note& n, double brightness) {
  const Envelope env{1.2, 0.8, 0.8, 1.8};
  const double f = noteFrequency(n.pitch);
  // Five cents up for one voice and down for the other: 440 Hz becomes about 441.3 and 438.7, and
  // the slow beating thickens the sound.
  const double detune = std::pow(2.0, 5.0 / 1200);
  for (int voice = 0; voice < 2; ++voice) {
    const double fv = voice == 0 ? f * detune : f / detune;
    const double pan = n.pan + (voice == 0 ? -0.3 : 0.3);
    OnePole filter(1800 * brightness);
    double phase = voice * 0.25;
    render(out, n.start, n.length + env.release, pan, [&](double t) {
      // The vibrato changes the phase step, not the phase, so the pitch wavers by 0.2 percent
      // without breaks in the wave.
      phase += fv * (1 + 0.002 * std::sin(2 * kPi * 4.5 * t)) / kRate;
      return n.gain * 0.5 * env.at(t, n.length) * filter.process(padTable().at(phase));
    });
  }
}

// A plucked string: a ring of noise one period long is replayed and smoothed on each pass, so it
// settles into a tone. The period is a whole number of frames, which rounds the pitch: 440 Hz
// takes 100 frames and sounds at 441.
void pluck(Buffer& out, const Note& n, std::uint64_t seed, double decay) {
  const double f = noteFrequency(n.pitch);
  const auto period = static_cast<std::size_t>(std::max(2.0, std::round(kRate / f)));
  std::vector<double> line(period);
  Noise noise(seed);
  OnePole soften(1800);
  for (double& s : line) s = soften.process(noise.next());
  std::size_t pos = 0;
  const double seconds = n.length + 1.5;
  render(out, n.start, seconds, n.pan, [&](double t) {
    const std::size_t next = (pos + 1) % period;
    const double value = line[pos];
    // Averaging neighbours wears down high harmonics first. A decay factor above 1 could make the
    // string grow louder instead of dying.
    line[pos] = decay * 0.5 * (line[pos] + line[next]);
    pos = next;
    // After the note's end the string is damped; the extra 1.5 s is six time constants, down to
    // about 0.25 percent.
    const double damp = t > n.length ? fall(t - n.length, 0.25) : 1;
    return n.gain * value * damp;
  });
}

// The ring decays from the strike, not from the note's end, so the length only extends the
// rendered time. The modulator at 3.5 times the pitch adds inharmonic partials, and its depth
// falls faster than the body, so a bright strike mellows.
void bell(Buffer& out, const Note& n, double ring) {
  const double f = noteFrequency(n.pitch);
  render(out, n.start, n.length + ring * 6, n.pan, [&](double t) {
    const double index = 1.6 * fall(t, 0.35 * ring);
    const double mod = index * std::sin(2 * kPi * f * 3.5 * t);
    const double body = std::sin(2 * kPi * f * t + mod) * fall(t, ring);
    const double shine = 0.25 * std::sin(2 * kPi * f * 2 * t) * fall(t, 0.3 * ring);
    const double attack = std::min(1.0, t / 0.002);
    return n.gain * attack * (body + shine);
  });
}

void electricPiano(Buffer& out, const Note& n) {
  const double f = noteFrequency(n.pitch);
  const Envelope env{0.004, 1.6, 0.25, 0.6};
  render(out, n.start, n.length + env.release, n.pan, [&](double t) {
    // Modulating at the note's own frequency keeps the partials harmonic. The depth settles at
    // 0.3, leaving a little colour in held notes.
    const double index = 0.3 + 1.4 * fall(t, 0.25);
    const double mod = index * std::sin(2 * kPi * f * t);
    const double tine = 0.06 * std::sin(2 * kPi * f * 14 * t) * fall(t, 0.03);
    return n.gain * env.at(t, n.length) * (std::sin(2 * kPi * f * t + mod) + tine);
  });
}

void bass(Buffer& out, const Note& n) {
  const double f = noteFrequency(n.pitch);
  const Envelope env{0.015, 0.4, 0.6, 0.25};
  render(out, n.start, n.length + env.release, n.pan, [&](double t) {
    const double wave = std::sin(2 * kPi * f * t) + 0.18 * std::sin(4 * kPi * f * t);
    return n.gain * env.at(t, n.length) * wave;
  });
}

void brass(Buffer& out, const Note& n) {
  const double f = noteFrequency(n.pitch);
  const Envelope env{0.03, 0.25, 0.7, 0.35};
  Biquad filter = Biquad::lowPass(900, 0.9);
  double phase = 0;
  int refresh = 0;
  render(out, n.start, n.length + env.release, n.pan, [&](double t) {
    const double dt = f / kRate;
    phase += dt;
    if (phase >= 1) phase -= 1;
    const double saw = 2 * phase - 1 - polyBlep(phase, dt);
    // The cutoff falls from 3300 Hz to about 1656 after 0.18 s and on towards 700, giving a bright
    // onset. Updating every 64 frames saves computing the coefficients for each sample.
    if (refresh++ % 64 == 0) filter = Biquad::lowPass(700 + 2600 * fall(t, 0.18), 0.9);
    return n.gain * env.at(t, n.length) * filter.process(saw);
  });
}

void noiseHit(Buffer& out, double start, double gain, double centre, double q, double tau, std::uint64_t seed,
              double pan) {
  Noise noise(seed);
  Biquad filter = Biquad::bandPass(centre, q);
  // Seven time constants bring the decay below 0.1 percent, so a tau of 8 ms renders 56 ms.
  render(out, start, tau * 7, pan, [&](double t) {
    const double attack = std::min(1.0, t / 0.0015);
    return gain * attack * fall(t, tau) * filter.process(noise.next());
  });
}

void glide(Buffer& out, double start, double length, double fromHz, double toHz, double gain, double tau) {
  double phase = 0;
  render(out, start, length, 0, [&](double t) {
    const double u = std::min(1.0, t / length);
    // Moves by equal ratios, so the pitch slides evenly to the ear: halfway from 1400 to 2600 Hz
    // is about 1908. Both frequencies must be above zero.
    const double f = fromHz * std::pow(toHz / fromHz, u);
    // Phase is summed step by step because multiplying a changing frequency by the time would bend
    // the pitch wrongly.
    phase += f / kRate;
    const double attack = std::min(1.0, t / 0.002);
    return gain * attack * fall(t, tau) * std::sin(2 * kPi * phase);
  });
}

}  // namespace soundgen
