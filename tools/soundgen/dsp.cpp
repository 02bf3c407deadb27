/*
 * Provides the sample-level tools for building sounds: a buffer that voices are mixed into, noise
 * and envelope sources, filters, and finishing passes over a whole buffer. Noise and the filters
 * carry state from one call to the next, so a signal must be fed in time order and each
 * independent signal needs its own object. The finishing passes change the buffer in place, and
 * apart from the loop fold they keep its length.
 */
#include "dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {

Buffer::Buffer(std::size_t channelCount, double seconds)
    : channels(channelCount, std::vector<double>(toFrames(seconds), 0.0)) {}

// Mixes rather than overwrites, so sounds can overlap. The frame is a sample index, and samples
// past the end are dropped, which lets a long tail run off the buffer. Mono ignores the pan; in
// stereo a pan of 0 gives both sides about 0.707, so the summed power stays the same across the
// field.
void Buffer::add(std::size_t frame, double value, double pan) {
  if (frame >= frames()) return;
  if (channels.size() == 1) {
    channels[0][frame] += value;
    return;
  }
  // Equal-power pan.
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * kPi / 4;
  channels[0][frame] += value * std::cos(angle);
  channels[1][frame] += value * std::sin(angle);
}

// Negative times become frame 0, since casting a negative double to an unsigned type is undefined.
// Fractions of a frame are cut off.
std::size_t toFrames(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * kRate); }

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880. Fractional notes work too.
double noteFrequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12); }

// The state must never be zero, or the shifts would return zero for ever; the constructor sets the
// low bit for that. The top 53 bits divided by 2^52 give 0 up to just under 2, then shifted to -1
// up to just under 1.
double Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 52) - 1.0;
}

double Noise::uniform(double lo, double hi) { return lo + (next() + 1) * 0.5 * (hi - lo); }

// The release starts from the level reached at the note's end, so a note let go during its attack
// does not jump. With attack 1.2, release 1.8 and length 0.6 the level reaches 0.5, and 0.9 s
// later it is 0.25. Stages of zero length are skipped by the comparisons before they could divide
// by zero.
double Envelope::at(double t, double length) const {
  if (t < 0) return 0;
  auto held = [&](double u) {
    if (u < attack) return u / attack;
    if (u < attack + decay) return 1 - (1 - sustain) * (u - attack) / decay;
    return sustain;
  };
  if (t < length) return held(t);
  const double r = t - length;
  return r >= release ? 0 : held(length) * (1 - r / release);
}

double fall(double t, double tau) { return t < 0 ? 0 : std::exp(-t / tau); }

OnePole::OnePole(double cutoff) { setCutoff(cutoff); }

// Leaves the filter's memory alone, so the cutoff can move in mid-signal without a jump. 1800 Hz
// gives a step of about 0.23 of the remaining gap per sample.
void OnePole::setCutoff(double cutoff) { a_ = 1 - std::exp(-2 * kPi * cutoff / kRate); }

double OnePole::process(double x) {
  y_ += a_ * (x - y_);
  return y_;
}

namespace {

struct RbjTerms {
  double cosw;
  double alpha;
};

// The frequency should lie between 0 and half the sample rate, and q must be above zero. A higher
// q makes alpha smaller and the resonance narrower.
RbjTerms terms(double freq, double q) {
  const double w = 2 * kPi * freq / kRate;
  return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

// Dividing by a0 here spares the division per sample. The gain is 1 at the centre and 0 for a
// constant input.
Biquad Biquad::bandPass(double centre, double q) {
  const auto [cosw, alpha] = terms(centre, q);
  const double a0 = 1 + alpha;
  Biquad f;
  f.b0_ = alpha / a0;
  f.b1_ = 0;
  f.b2_ = -alpha / a0;
  f.a1_ = -2 * cosw / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::lowPass(double cutoff, double q) {
  const auto [cosw, alpha] = terms(cutoff, q);
  const double a0 = 1 + alpha;
  Biquad f;
  f.b0_ = (1 - cosw) / 2 / a0;
  f.b1_ = (1 - cosw) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * cosw / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::highPass(double cutoff, double q) {
  const auto [cosw, alpha] = terms(cutoff, q);
  const double a0 = 1 + alpha;
  Biquad f;
  f.b0_ = (1 + cosw) / 2 / a0;
  f.b1_ = -(1 + cosw) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * cosw / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

double Biquad::process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older values must move first, or both slots would hold the newest sample.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

namespace {

// A delay line that feeds its output back through a one-pole low-pass, so repeats grow duller as
// they fade. Feedback must stay below 1 for the sound to die away, and the length must not be
// zero.
class Comb {
 public:
  Comb(std::size_t length, double feedback, double damping) : line_(length, 0.0), feedback_(feedback), damp_(damping) {}
  double process(double x) {
    const double out = line_[pos_];
    store_ = out * (1 - damp_) + store_ * damp_;
    line_[pos_] = x + store_ * feedback_;
    pos_ = (pos_ + 1) % line_.size();
    return out;
  }
 private:
  std::vector<double> line_;
  std::size_t pos_ = 0;
  double feedback_;
  double damp_;
  double store_ = 0;
};

class AllPass {
 public:
  explicit AllPass(std::size_t length) : line_(length, 0.0) {}
  double process(double x) {
    const double delayed = line_[pos_];
    line_[pos_] = x + delayed * 0.5;
    pos_ = (pos_ + 1) % line_.size();
    return delayed - x;
  }
 private:
  std::vector<double> line_;
  std::size_t pos_ = 0;
};

// Delay lengths in samples at 44.1 kHz; the right channel is spread a little.
constexpr std::array<std::size_t, 6> kCombs = {1116, 1188, 1277, 1356, 1422, 1491};
constexpr std::array<std::size_t, 3> kAllPasses = {556, 441, 341};

std::vector<double> reverbChannel(const std::vector<double>& in, std::size_t spread, double room, double damping) {
  std::vector<Comb> combs;
  for (std::size_t length : kCombs) combs.emplace_back(length + spread, room, damping);
  std::vector<AllPass> passes;
  for (std::size_t length : kAllPasses) passes.emplace_back(length + spread);
  std::vector<double> out(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    double sum = 0;
    // The combs run side by side on the same input, scaled down because six ringing outputs are
    // added.
    for (Comb& c : combs) sum += c.process(in[i] * 0.1);
    for (AllPass& p : passes) sum = p.process(sum);
    out[i] = sum;
  }
  return out;
}

}  // namespace

void addReverb(Buffer& buffer, double wet, double roomSize, double damping) {
  // The mix is taken before any channel is written, so the second channel's reverb does not pick
  // up the first's. The buffer does not grow: callers must leave room for the tail.
  std::vector<double> mono(buffer.frames(), 0.0);
  for (const auto& ch : buffer.channels)
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] += ch[i] / static_cast<double>(buffer.channelCount());
  for (std::size_t c = 0; c < buffer.channelCount(); ++c) {
    const std::vector<double> tail = reverbChannel(mono, 23 * c, roomSize, damping);
    for (std::size_t i = 0; i < tail.size(); ++i) buffer.channels[c][i] += wet * tail[i];
  }
}

double peakOf(const Buffer& buffer) {
  double peak = 0;
  for (const auto& ch : buffer.channels)
    for (double s : ch) peak = std::max(peak, std::abs(s));
  return peak;
}

namespace {

void scale(Buffer& buffer, double gain) {
  for (auto& ch : buffer.channels)
    for (double& s : ch) s *= gain;
}

double rmsOf(const Buffer& buffer) {
  double sum = 0;
  std::size_t n = 0;
  for (const auto& ch : buffer.channels) {
    for (double s : ch) sum += s * s;
    n += ch.size();
  }
  return n ? std::sqrt(sum / static_cast<double>(n)) : 0;
}

}  // namespace

void normalizePeak(Buffer& buffer, double peak) {
  const double now = peakOf(buffer);
  // A silent buffer stays as it is, avoiding a division by zero.
  if (now > 0) scale(buffer, peak / now);
}

void normalizeLoudness(Buffer& buffer, double rms, double peakCeiling) {
  const double nowRms = rmsOf(buffer);
  const double nowPeak = peakOf(buffer);
  if (nowRms <= 0 || nowPeak <= 0) return;
  // The smaller gain wins. Going from RMS 0.1 to 0.2 asks for 2, but a peak of 0.8 under a ceiling
  // of 0.9 allows only 1.125.
  scale(buffer, std::min(rms / nowRms, peakCeiling / nowPeak));
}

void fadeEdges(Buffer& buffer, double fadeIn, double fadeOut) {
  const std::size_t n = buffer.frames();
  // Fades are capped at the buffer's length; on a short buffer they overlap and multiply.
  const std::size_t in = std::min(n, toFrames(fadeIn));
  const std::size_t out = std::min(n, toFrames(fadeOut));
  for (auto& ch : buffer.channels) {
    for (std::size_t i = 0; i < in; ++i) ch[i] *= static_cast<double>(i) / static_cast<double>(in);
    for (std::size_t i = 0; i < out; ++i) ch[n - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
  }
}

void foldIntoLoop(Buffer& buffer, std::size_t loopFrames) {
  for (auto& ch : buffer.channels) {
    // The modulo wraps tails longer than one loop: with 100 loop frames out of 250, frames 100 to
    // 199 and then 200 to 249 are added from frame 0 on. Reads stay past the loop and writes
    // inside it, so nothing is counted twice. The loop length must not be zero, and a shorter
    // buffer is padded with silence.
    for (std::size_t i = loopFrames; i < ch.size(); ++i) ch[(i - loopFrames) % loopFrames] += ch[i];
    ch.resize(loopFrames);
  }
}

}  // namespace soundgen
