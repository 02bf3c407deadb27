/*
 * Renders looping background tracks from short descriptions of key, chords and instruments.
 * Looking up a name in the table yields a function that builds a Track and hands it to compose,
 * which layers the track bar by bar into one buffer and then adds reverb, folds the tail and sets
 * loudness. The note seed, the random choices and the last melody pitch are passed by reference
 * from bar to bar, so bars must be rendered in order: skipping or reordering one changes what
 * follows.
 */
#include "music.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "instruments.h"

namespace soundgen {
namespace {

// Pitches are MIDI note numbers. The progressions below give four tones per chord, which the pad
// panning in playBar counts on; arpPitch needs at least one.
struct Chord {
  double bass;                // MIDI note of the bass
  std::vector<double> tones;  // the pad voicing, low to high
};

enum class Arp { Pluck, Bell, ElectricPiano };

struct Track {
  double bpm = 80;
  // Read only through inScale as a set, so the order of the entries does not matter.
  std::vector<int> scale;     // pitch classes of the key, for the melody
  std::vector<Chord> chords;  // one bar each
  int cycles = 4;             // times through the progression
  Arp arp = Arp::Pluck;
  bool melody = false;
  bool shaker = false;
  bool pianoChords = false;
  double padBrightness = 1.0;
  std::uint64_t seed = 1;
};

constexpr double kTail = 5.0;  // seconds rendered past the loop for releases and reverb

// Arpeggio shapes over the chord tones, one step per eighth note.
const std::vector<int> kArpPatterns[] = {
    {0, 1, 2, 3, 4, 3, 2, 1},
    {0, 2, 1, 3, 2, 4, 3, 1},
    {0, 1, 2, 4, 3, 2, 1, 2},
};

// Steps past the last tone wrap to the lowest one, an octave higher. With tones 60, 64, 67, 71,
// step 4 gives 60 + 12 + 12 = 84; the last 12 keeps the arpeggio an octave above the pad.
double arpPitch(const Chord& chord, int step) {
  const auto n = static_cast<int>(chord.tones.size());
  return chord.tones[static_cast<std::size_t>(step % n)] + 12.0 * (step / n) + 12;
}

void playArp(Buffer& out, const Track& track, const Chord& chord, double barStart, double beat, int bar,
             std::uint64_t& seed) {
  // The shape changes every four bars and repeats after twelve: bars 0-3 use the first, 4-7 the
  // second, 12 the first again.
  const auto& pattern = kArpPatterns[static_cast<std::size_t>(bar / 4) % 3];
  for (int i = 0; i < 8; ++i) {
    const double at = barStart + i * beat / 2;
    const double pitch = arpPitch(chord, pattern[static_cast<std::size_t>(i)]);
    const double accent = i % 2 == 0 ? 1.0 : 0.75;
    const double pan = (i % 2 == 0 ? -0.35 : 0.35);
    switch (track.arp) {
      case Arp::Pluck:
        // Of the three instruments only the pluck takes a seed; advancing it first gives
        // successive plucks different noise.
        pluck(out, {at, beat * 0.9, pitch, 0.16 * accent, pan}, ++seed);
        break;
      case Arp::Bell:
        bell(out, {at, beat * 0.5, pitch, 0.07 * accent, pan}, 0.7);
        break;
      case Arp::ElectricPiano:
        electricPiano(out, {at, beat * 0.45, pitch, 0.08 * accent, pan});
        break;
    }
  }
}

bool inScale(const Track& track, int pitch) {
  // The remainder of a negative number is negative in C++, so the extra 12 brings it back into
  // 0-11: -1 becomes 11.
  const int pc = ((pitch % 12) + 12) % 12;
  return std::find(track.scale.begin(), track.scale.end(), pc) != track.scale.end();
}

// One scale step up or down from a pitch.
int scaleStep(const Track& track, int pitch, int direction) {
  // Moves before testing, so the starting pitch is never returned. In C major, going up from 77
  // passes 78 and stops at 79. The scale must hold at least one pitch class from 0 to 11, or the
  // loop would not end.
  int p = pitch + direction;
  while (!inScale(track, p)) p += direction;
  return p;
}

// A calm tune: a chord tone on each bar's first beat, steps in the key
// between, some beats left free.
void playMelody(Buffer& out, const Track& track, const Chord& chord, double barStart, double beat, Noise& choice,
                int& last) {
  // True marks a rest. Beat 0 is false in each row, so every melody bar starts by landing on its
  // chord.
  const bool rests[][4] = {{false, true, false, true}, {false, false, false, true}, {false, true, true, false}};
  // Truncation turns a draw between 0 and 2.999 into row 0, 1 or 2; a bound above 3 could index
  // past the table.
  const auto& rhythm = rests[static_cast<std::size_t>(choice.uniform(0, 2.999))];
  for (int b = 0; b < 4; ++b) {
    if (rhythm[b]) continue;
    if (b == 0) {
      // The chord tone nearest to the last note, two octaves up.
      int best = last;
      // Each tone is tried one and two octaves up, and the strict comparison below keeps the first
      // on a tie. From 74 over 60, 64, 67, 71, both 72 and 76 are 2 away, so 72 wins.
      double bestDistance = 1e9;
      for (double tone : chord.tones) {
        for (int octave : {12, 24}) {
          const int candidate = static_cast<int>(tone) + octave;
          const double distance = std::abs(candidate - last);
          if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
          }
        }
      }
      last = best;
    } else {
      int direction = choice.next() < 0 ? -1 : 1;
      // These limits turn the tune back rather than clamp it, so it can overstep slightly: in C
      // major, 72 may still fall to 71, after which the next step must rise.
      if (last > 86) direction = -1;
      if (last < 72) direction = 1;
      last = scaleStep(track, last, direction);
    }
    bell(out, {barStart + b * beat, beat * 0.8, static_cast<double>(last), 0.09, 0.1}, 0.9);
  }
}

void playBar(Buffer& out, const Track& track, int bar, double beat, std::uint64_t& seed, Noise& choice, int& tune) {
  // The progression repeats by wrapping the bar number, so a track needs at least one chord.
  const Chord& chord = track.chords[static_cast<std::size_t>(bar) % track.chords.size()];
  const double barStart = bar * beat * 4;
  // Tones spread from left to right, lowest at -0.4 and the fourth at 0.4. The divisor 3 assumes
  // four tones; a fifth would land near 0.67.
  for (std::size_t i = 0; i < chord.tones.size(); ++i)
    pad(out, {barStart, beat * 4, chord.tones[i], 0.1, -0.4 + 0.8 * static_cast<double>(i) / 3}, track.padBrightness);
  bass(out, {barStart, beat * 1.8, chord.bass, 0.22, 0});
  // On the third beat, odd bars move up a fifth (7 semitones) while even bars repeat the root.
  bass(out, {barStart + beat * 2, beat * 1.8, chord.bass + (bar % 2 ? 7 : 0), 0.18, 0});
  // The first pass, cycle 0, is sparser: the melody waits for the second pass, and so does the
  // arpeggio unless it is plucked.
  const int cycle = bar / static_cast<int>(track.chords.size());
  if (cycle > 0 || track.arp == Arp::Pluck) playArp(out, track, chord, barStart, beat, bar, seed);
  // Chords fall half a beat after the first and third beats, an octave above the pad.
  if (track.pianoChords)
    for (int b : {0, 2})
      for (double tone : chord.tones) electricPiano(out, {barStart + b * beat + beat / 2, beat, tone + 12, 0.035, 0.2});
  if (track.melody && cycle > 0) playMelody(out, track, chord, barStart, beat, choice, tune);
  if (track.shaker)
    for (int e = 0; e < 8; ++e)
      noiseHit(out, barStart + e * beat / 2, e % 2 ? 0.05 : 0.03, 7000, 1.2, 0.012, seed++, 0.3);
}

Buffer compose(const Track& track) {
  const double beat = 60.0 / track.bpm;
  const int bars = track.cycles * static_cast<int>(track.chords.size());
  // The loop length leaves out the tail. At 84 bpm, 16 bars last about 45.7 seconds, while the
  // buffer holds about 50.7.
  const std::size_t loopFrames = toFrames(bars * beat * 4);
  Buffer out(2, bars * beat * 4 + kTail);
  // Spacing the starting seeds by 1000 keeps the tracks' ranges apart, as the busiest one advances
  // its seed 256 times.
  std::uint64_t seed = track.seed * 1000;
  Noise choice(track.seed);
  // Starts inside the 72-86 range that playMelody steers towards.
  int tune = 79;
  for (int bar = 0; bar < bars; ++bar) playBar(out, track, bar, beat, seed, choice, tune);
  // Order matters: reverb needs the tail still present to ring into, and loudness comes last
  // because folding changes the samples being measured.
  addReverb(out, 0.35, 0.84, 0.35);
  foldIntoLoop(out, loopFrames);
  normalizeLoudness(out, 0.12, 0.7);
  return out;
}

const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};

Track menuTrack() {
  Track t;
  t.bpm = 84;
  t.scale = kMajor;  // C
  t.chords = {{48, {60, 64, 67, 71}}, {45, {57, 60, 64, 67}}, {41, {57, 60, 64, 65}}, {43, {55, 59, 62, 67}}};
  t.arp = Arp::Pluck;
  t.melody = true;
  t.seed = 3;
  return t;
}

Track gameTrack1() {
  Track t;
  t.bpm = 72;
  t.scale = {7, 9, 11, 0, 2, 4, 6};  // G
  t.chords = {{43, {55, 59, 62, 69}}, {40, {55, 59, 62, 64}}, {36, {55, 59, 60, 64}}, {38, {54, 57, 62, 66}}};
  t.arp = Arp::ElectricPiano;
  t.padBrightness = 0.8;
  t.seed = 5;
  return t;
}

Track gameTrack2() {
  Track t;
  t.bpm = 92;
  t.scale = {5, 7, 9, 10, 0, 2, 4};  // F
  t.chords = {{41, {57, 60, 65, 69}}, {38, {57, 62, 65, 69}}, {46, {58, 62, 65, 70}}, {36, {55, 60, 64, 67}}};
  t.arp = Arp::Pluck;
  t.shaker = true;
  t.seed = 7;
  return t;
}

Track gameTrack3() {
  Track t;
  t.bpm = 76;
  t.scale = {9, 11, 0, 2, 4, 5, 7};  // A minor
  t.chords = {{45, {57, 60, 64, 67}}, {41, {57, 60, 65, 69}}, {36, {55, 60, 64, 67}}, {43, {55, 59, 62, 67}}};
  t.arp = Arp::Bell;
  t.melody = true;
  t.padBrightness = 0.9;
  t.seed = 11;
  return t;
}

Track gameTrack4() {
  Track t;
  t.bpm = 88;
  t.scale = {2, 4, 6, 7, 9, 11, 1};  // D
  t.chords = {{38, {57, 61, 62, 66}}, {35, {57, 59, 62, 66}}, {43, {55, 59, 62, 66}}, {45, {57, 61, 64, 66}}};
  t.arp = Arp::Pluck;
  t.pianoChords = true;
  t.seed = 13;
  return t;
}

}  // namespace

// The table stores functions, so building it renders no audio; each call to an entry composes its
// track afresh.
const std::map<std::string, std::function<Buffer()>>& musicTracks() {
  static const std::map<std::string, std::function<Buffer()>> table = {
      {"music_main_menu_2", [] { return compose(menuTrack()); }},
      {"music_1", [] { return compose(gameTrack1()); }},
      {"music_2", [] { return compose(gameTrack2()); }},
      {"music_3", [] { return compose(gameTrack3()); }},
      {"music_4", [] { return compose(gameTrack4()); }},
  };
  return table;
}

}  // namespace soundgen
