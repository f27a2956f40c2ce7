/*
 * Supplies the pitches and timbres that the sound recipes combine. degree and chord turn scale
 * steps into MIDI notes, while the functions in voice build a fresh Voice by value, so a recipe
 * may alter its copy, as lose_sting does with the flute's vibrato. Note and Voice then meet in
 * play, which takes both along with a Track.
 */
#pragma once
// Shared instrument voices and scale helpers for the effect, music and jingle recipes.
#include <array>
#include <vector>

#include "synth.h"

namespace soundgen {

using Scale = std::array<int, 7>;
// Semitones above the root for degrees 0 to 6; degree adds the octaves, so 12 is left out.
inline constexpr Scale kMajor = {0, 2, 4, 5, 7, 9, 11};
inline constexpr Scale kLydian = {0, 2, 4, 6, 7, 9, 11};
inline constexpr Scale kMixolydian = {0, 2, 4, 5, 7, 9, 10};
inline constexpr Scale kMinor = {0, 2, 3, 5, 7, 8, 10};
inline constexpr Scale kDorian = {0, 2, 3, 5, 7, 9, 10};
inline constexpr Scale kHarmonicMinor = {0, 2, 3, 5, 7, 8, 11};
inline constexpr Scale kPhrygian = {0, 1, 3, 5, 7, 8, 10};

// Scale degree (any integer, negative goes down) to a MIDI note above `root`.
inline int degree(int root, const Scale& s, int d) {
  // Division truncates toward zero, so negative degrees need their own rounding down to keep the
  // index within 0 to 6. In kMajor, d = -1 gives oct = -1 and index 6, hence root - 12 + 11, one
  // semitone below the root.
  const int oct = (d >= 0 ? d / 7 : -((-d + 6) / 7));
  return root + 12 * oct + s[static_cast<size_t>(d - 7 * oct)];
}

// Diatonic chord on degree d: root, third, fifth (and seventh when asked).
inline std::vector<int> chord(int root, const Scale& s, int d, bool seventh = false) {
  // Degrees past 6 run into the next octave, keeping the notes ascending: root 60 in kMajor on
  // degree 4 gives 67, 71, 74.
  std::vector<int> c = {degree(root, s, d), degree(root, s, d + 2), degree(root, s, d + 4)};
  if (seventh) c.push_back(degree(root, s, d + 6));
  return c;
}

namespace voice {

inline Voice pluck(double bright = 1.0) {
  // bright scales the cutoff: 2.5 gives 1750 Hz.
  return {.wave = Wave::Saw, .env = {0.002, 0.22, 0.0, 0.08}, .lowpass_hz = 700 * bright,
          .lp_env = 5.0};
}
inline Voice bell() {
  return {.wave = Wave::Sine, .env = {0.002, 0.9, 0.0, 0.35}, .fm_ratio = 3.5, .fm_index = 2.2,
          .fm_decay = 0.35};
}
inline Voice glass() {
  return {.wave = Wave::Sine, .env = {0.003, 0.7, 0.0, 0.4}, .fm_ratio = 5.19, .fm_index = 0.9,
          .fm_decay = 0.25, .detune_cents = 7};
}
inline Voice epiano() {
  // A sustain of 0.25 stays above the 0.2 limit in render_hero, so a loss led by this voice keeps
  // its decay.
  return {.wave = Wave::Sine, .env = {0.003, 0.7, 0.25, 0.2}, .fm_ratio = 1.0, .fm_index = 1.6,
          .fm_decay = 0.3};
}
inline Voice marimba() {
  // With no sustain, a marimba loss lead gets its decay stretched by 1.8 in render_hero, from 0.28
  // to 0.504.
  return {.wave = Wave::Sine, .env = {0.002, 0.28, 0.0, 0.08}, .fm_ratio = 4.0, .fm_index = 2.5,
          .fm_decay = 0.03};
}
inline Voice kalimba() {
  return {.wave = Wave::Sine, .env = {0.002, 0.45, 0.0, 0.15}, .fm_ratio = 7.0,
          .fm_index = 1.4, .fm_decay = 0.02};
}
inline Voice chip() {
  return {.wave = Wave::Square, .env = {0.004, 0.15, 0.55, 0.06}, .vibrato_hz = 6,
          .vibrato_cents = 12, .vibrato_delay = 0.12, .lowpass_hz = 3800};
}
inline Voice flute() {
  return {.wave = Wave::Triangle, .env = {0.035, 0.3, 0.8, 0.12}, .vibrato_hz = 5.2,
          .vibrato_cents = 14, .vibrato_delay = 0.15, .scoop_semis = -0.4, .lowpass_hz = 3000};
}
inline Voice brass() {
  return {.wave = Wave::Saw, .env = {0.025, 0.25, 0.7, 0.12}, .detune_cents = 6,
          .vibrato_hz = 5.0, .vibrato_cents = 8, .vibrato_delay = 0.2, .scoop_semis = -0.6,
          .scoop_time = 0.025, .lowpass_hz = 650, .lp_env = 3.5};
}
inline Voice organ() {
  return {.wave = Wave::Pulse, .env = {0.006, 0.2, 0.7, 0.08}, .detune_cents = 4,
          .lowpass_hz = 2400, .sub = 0.4};
}
inline Voice whistle() {
  return {.wave = Wave::Sine, .env = {0.02, 0.3, 0.8, 0.1}, .vibrato_hz = 5.8,
          .vibrato_cents = 18, .vibrato_delay = 0.1, .scoop_semis = 0.8, .scoop_time = 0.02};
}
inline Voice pad() {
  return {.wave = Wave::Saw, .env = {0.25, 1.0, 0.8, 0.5}, .detune_cents = 11,
          .lowpass_hz = 900};
}
inline Voice soft_pad() {
  return {.wave = Wave::Triangle, .env = {0.3, 1.0, 0.8, 0.6}, .detune_cents = 8,
          .lowpass_hz = 1500};
}
inline Voice bass() {
  return {.wave = Wave::Saw, .env = {0.004, 0.2, 0.55, 0.06}, .lowpass_hz = 260, .lp_env = 2.0,
          .sub = 0.5};
}
inline Voice round_bass() {
  return {.wave = Wave::Triangle, .env = {0.006, 0.3, 0.6, 0.08}, .sub = 0.6, .drive = 0.8};
}
inline Voice hum_bass() {
  return {.wave = Wave::Sine, .env = {0.01, 0.4, 0.7, 0.12}, .fm_ratio = 1.0, .fm_index = 0.8,
          .fm_decay = 0.15};
}

}  // namespace voice
}  // namespace soundgen
