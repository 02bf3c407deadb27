#pragma once

#include <cstdint>

#include "dsp.h"

namespace soundgen {

// Where and how loud a note sounds.
struct Note {
  double start = 0;     // seconds
  double length = 0.5;  // seconds held
  double pitch = 60;    // MIDI note number
  double gain = 0.3;
  double pan = 0;
};

// Soft additive pad: warm harmonics, two voices detuned apart, slow swell.
void pad(Buffer& out, const Note& note, double brightness = 1.0);
// Plucked string (Karplus-Strong); seed varies the pluck's noise.
void pluck(Buffer& out, const Note& note, std::uint64_t seed, double decay = 0.996);
// FM bell: bright strike, long inharmonic ring.
void bell(Buffer& out, const Note& note, double ring = 1.2);
// FM electric piano.
void electricPiano(Buffer& out, const Note& note);
// Round sine bass.
void bass(Buffer& out, const Note& note);
// Brass-like saw through a closing low-pass, for fanfares.
void brass(Buffer& out, const Note& note);
// A burst of filtered noise: centre and q shape it, tau its fall.
void noiseHit(Buffer& out, double start, double gain, double centre, double q, double tau, std::uint64_t seed,
              double pan = 0);
// A tone whose pitch glides from one frequency to another, with a fall.
void glide(Buffer& out, double start, double length, double fromHz, double toHz, double gain, double tau);

}  // namespace soundgen
