// Short effects: clicks, chest, coins, cristals, fanfares, stings.
#include <cmath>
#include <functional>
#include <map>

#include "clips.h"
#include "instruments.h"

namespace soundgen {

namespace {

using namespace voice;

// A struck coin: inharmonic partials with fast decays.
const std::vector<Partial> kCoin = {
    {1.0, 1.0, 0.11}, {2.76, 0.6, 0.07}, {5.40, 0.35, 0.045}, {8.93, 0.2, 0.03}};
// Thin glass: nearly harmonic, long and pure.
const std::vector<Partial> kGlass = {
    {1.0, 1.0, 0.16}, {2.32, 0.35, 0.1}, {4.25, 0.18, 0.06}, {1.003, 0.6, 0.2}};

void sparkle(Track& t, Rng& rng, double from, double to, int count, double gain, int low = 86,
             int high = 104) {
  static constexpr Scale kPenta = {0, 2, 4, 7, 9, 12, 14};
  for (int i = 0; i < count; ++i) {
    const double at = from + (to - from) * (i + rng.uniform() * 0.6) / count;
    int note = low + kPenta[static_cast<size_t>(rng.pick(7))] + 12 * rng.pick(2);
    if (note > high) note -= 12;
    strike(t, at, midi_hz(note), kGlass, gain * (0.6 + 0.4 * rng.uniform()));
  }
}

void triad(Track& t, double at, double dur, const std::vector<int>& notes, const Voice& v,
           double gain) {
  for (int n : notes) play(t, at, dur, n, v, gain / static_cast<double>(notes.size()));
}

// Notes one after another, `step` seconds apart.
void run(Track& t, double at, double step, double dur, const std::vector<int>& notes, const Voice& v,
         double gain) {
  for (std::size_t i = 0; i < notes.size(); ++i) play(t, at + step * static_cast<double>(i), dur, notes[i], v, gain);
}

// The low end a fanfare lands on: a bass note under a kick and an open hat.
void landing(Track& t, Rng& rng, double at, double bass_dur, double bass_gain, double kick_gain = 0.5) {
  play(t, at, bass_dur, 48, bass(), bass_gain);
  kick(t, at, kick_gain);
  hat(t, at, 0.06, rng, true);
}

Clip done(Track& t, double rms_db) { return {finish(t, rms_db), kRate, false}; }

// 0: start-up, a welcoming rise of bells.
Clip startup() {
  Track t(1.4, false);
  Rng rng(100);
  run(t, 0.0, 0.07, 0.1, {72, 76, 79, 84, 88}, bell(), 0.5);
  triad(t, 0.02, 0.6, {60, 64, 67, 72}, soft_pad(), 0.7);
  sparkle(t, rng, 0.35, 0.8, 6, 0.15);
  reverb(t, 0.6, 0.35, 0.35);
  return done(t, -19);
}

// 1: the match panel opens, a swoosh and a "ready, go".
Clip match_start() {
  Track t(1.0, false);
  Rng rng(101);
  noise(t, 0.0, {.dur = 0.45, .attack = 0.32, .decay = 0.5, .f0 = 400, .f1 = 3800, .q = 1.6},
        0.6, rng);
  play(t, 0.38, 0.07, 79, chip(), 0.3);
  play(t, 0.5, 0.22, 86, chip(), 0.35);
  kick(t, 0.5, 0.5, 60);
  reverb(t, 0.4, 0.4, 0.25);
  return done(t, -18);
}

// 2: button click, crisp and tiny.
Clip click() {
  Track t(0.1, false);
  Rng rng(102);
  noise(t, 0.0, {.dur = 0.006, .attack = 0.0003, .decay = 0.002, .f0 = 6000, .f1 = 6000,
                 .q = 0.8, .mode = Noise::High}, 0.5, rng);
  play_hz(t, 0.0, 0.025, 2200, Voice{.env = {0.0006, 0.012, 0.0, 0.012}}, 0.6, 1800);
  return done(t, -22);
}

// 4: a full play has ended, a tidy "done" chime.
Clip play_done() {
  Track t(1.2, false);
  play(t, 0.0, 0.12, 79, bell(), 0.45);
  play(t, 0.13, 0.12, 84, bell(), 0.45);
  play(t, 0.26, 0.3, 88, bell(), 0.5);
  triad(t, 0.26, 0.3, {72, 76, 79}, marimba(), 0.8);
  reverb(t, 0.55, 0.3, 0.3);
  return done(t, -19);
}

// 5: a chest opens: the lid creaks, thumps, and sparkles.
Clip chest_open() {
  Track t(1.5, false);
  Rng rng(105);
  // Stick-slip friction: a train of tiny knocks on the wood's resonances, rate wobbling up.
  double at = 0.0;
  while (at < 0.42) {
    const double rate = 38 + 60 * (at / 0.42) + 10 * std::sin(at * 40);
    strike(t, at, 620 + 380 * at + 30 * rng.bipolar(),
           {{1.0, 1.0, 0.007}, {1.73, 0.55, 0.005}, {2.91, 0.3, 0.004}, {4.2, 0.15, 0.003}},
           0.5 + 0.2 * std::sin(at * 23));
    at += 1.0 / rate;
  }
  kick(t, 0.45, 0.45, 75);
  noise(t, 0.45, {.dur = 0.08, .attack = 0.001, .decay = 0.03, .f0 = 600, .f1 = 400, .q = 1},
        0.3, rng);
  noise(t, 0.5, {.dur = 0.7, .attack = 0.15, .decay = 0.15, .f0 = 5000, .f1 = 11000, .q = 1.2},
        0.12, rng);
  sparkle(t, rng, 0.5, 1.0, 9, 0.22);
  reverb(t, 0.5, 0.4, 0.25);
  return done(t, -18);
}

// 6: coins, a few metallic clinks.
Clip coins() {
  Track t(0.8, false);
  Rng rng(106);
  const double at[] = {0.0, 0.085, 0.19, 0.33};
  for (double a : at) {
    strike(t, a, rng.range(2300, 3300), kCoin, 0.5);
    noise(t, a, {.dur = 0.01, .attack = 0.0003, .decay = 0.003, .f0 = 7000, .f1 = 7000, .q = 1,
                 .mode = Noise::High}, 0.25, rng);
  }
  reverb(t, 0.3, 0.5, 0.15);
  return done(t, -18);
}

// 7: power, a rising whoosh that lands on a bright tone.
Clip power() {
  Track t(1.0, false);
  Rng rng(107);
  noise(t, 0.0, {.dur = 0.7, .attack = 0.55, .decay = 0.4, .f0 = 300, .f1 = 5500, .q = 2.2},
        0.7, rng);
  Voice rise = chip();
  rise.env = {0.2, 0.3, 0.8, 0.05};
  play_hz(t, 0.0, 0.62, 220, rise, 0.18, 880);
  play(t, 0.62, 0.12, 88, bell(), 0.4);
  play(t, 0.62, 0.12, 95, bell(), 0.25);
  reverb(t, 0.5, 0.3, 0.3);
  return done(t, -18);
}

// 8: cristals, a glassy shimmer.
Clip cristals() {
  Track t(1.3, false);
  Rng rng(108);
  const int notes[] = {88, 91, 93, 96, 100, 98, 103, 100};
  for (int i = 0; i < 8; ++i) {
    play(t, 0.05 * i, 0.08, notes[i], glass(), 0.3);
    strike(t, 0.05 * i, midi_hz(notes[i] + 12), kGlass, 0.08);
  }
  echo(t, 0.11, 0.35, 0.3);
  reverb(t, 0.7, 0.2, 0.3);
  return done(t, -19);
}

// 9: tickets, a paper flick and a cheerful pair of notes.
Clip tickets() {
  Track t(0.7, false);
  Rng rng(109);
  noise(t, 0.0, {.dur = 0.05, .attack = 0.004, .decay = 0.015, .f0 = 2500, .f1 = 3500, .q = 0.8},
        0.5, rng);
  noise(t, 0.055, {.dur = 0.04, .attack = 0.003, .decay = 0.012, .f0 = 3000, .f1 = 4200,
                   .q = 0.8}, 0.4, rng);
  play(t, 0.1, 0.08, 88, marimba(), 0.45);
  play(t, 0.2, 0.14, 93, marimba(), 0.5);
  reverb(t, 0.4, 0.4, 0.2);
  return done(t, -18);
}

// 10: a hero or skin received, a short fanfare.
Clip fanfare() {
  Track t(1.5, false);
  Rng rng(110);
  const double at[] = {0.0, 0.13, 0.26, 0.4};
  const double len[] = {0.09, 0.09, 0.09, 0.65};
  const int top[] = {79, 79, 79, 84};
  for (int i = 0; i < 4; ++i) {
    play(t, at[i], len[i], top[i], brass(), 0.35);
    triad(t, at[i], len[i], i < 3 ? std::vector<int>{64, 67, 72} : std::vector<int>{65, 69, 72, 77},
          brass(), 0.6);
  }
  landing(t, rng, 0.4, 0.6, 0.4);
  sparkle(t, rng, 0.45, 0.9, 5, 0.12);
  reverb(t, 0.65, 0.35, 0.3);
  return done(t, -17);
}

// 11: multiplier, a zap up into a bright stab.
Clip multiplier() {
  Track t(0.8, false);
  Rng rng(111);
  Voice zap{.wave = Wave::Sine, .env = {0.005, 0.2, 0.9, 0.02}, .fm_ratio = 2.0, .fm_index = 1.2};
  play_hz(t, 0.0, 0.15, 300, zap, 0.4, 1800);
  triad(t, 0.16, 0.12, {81, 85, 88}, chip(), 0.6);
  sparkle(t, rng, 0.18, 0.45, 4, 0.12);
  reverb(t, 0.45, 0.35, 0.25);
  return done(t, -18);
}

// 12: level-up, triumphant arpeggio and a held chord.
Clip level_up() {
  Track t(1.5, false);
  Rng rng(112);
  run(t, 0.0, 0.05, 0.06, {72, 76, 79, 84, 88, 91}, pluck(2.0), 0.4);
  triad(t, 0.32, 0.75, {67, 72, 76, 79}, brass(), 0.7);
  triad(t, 0.32, 0.75, {60, 67, 72}, pad(), 0.35);
  play(t, 0.32, 0.2, 84, bell(), 0.3);
  landing(t, rng, 0.32, 0.8, 0.35);
  sparkle(t, rng, 0.4, 1.0, 6, 0.12);
  reverb(t, 0.65, 0.3, 0.3);
  return done(t, -17);
}

// 13: the pass is bought, a harp sweep into a rich chord.
Clip pass_bought() {
  Track t(1.5, false);
  Rng rng(113);
  for (int i = 0; i < 12; ++i) play(t, 0.028 * i, 0.05, degree(72, kMajor, i), pluck(2.5), 0.3);
  triad(t, 0.38, 0.6, {69, 72, 76, 79}, epiano(), 0.8);
  play(t, 0.38, 0.15, 100, bell(), 0.25);
  play(t, 0.38, 0.7, 53, round_bass(), 0.3);
  sparkle(t, rng, 0.45, 1.0, 6, 0.12);
  reverb(t, 0.7, 0.3, 0.3);
  return done(t, -18);
}

// 14: not used by the game; a soft bubble note so the clip still exists.
Clip spare() {
  Track t(0.45, false);
  play(t, 0.0, 0.12, 86, whistle(), 0.4);
  echo(t, 0.09, 0.3, 0.3);
  return done(t, -21);
}

// 15: a pass level is bought, a step-up chime.
Clip pass_level() {
  Track t(0.7, false);
  play(t, 0.0, 0.08, 79, marimba(), 0.45);
  play(t, 0.09, 0.12, 86, marimba(), 0.5);
  play(t, 0.12, 0.15, 91, bell(), 0.25);
  reverb(t, 0.45, 0.35, 0.25);
  return done(t, -19);
}

// 16: a hero is chosen, a confident select.
Clip hero_chosen() {
  Track t(0.6, false);
  kick(t, 0.0, 0.45, 70);
  play(t, 0.0, 0.06, 72, pluck(1.6), 0.4);
  play(t, 0.07, 0.1, 79, pluck(1.6), 0.4);
  triad(t, 0.07, 0.14, {67, 72, 76}, brass(), 0.45);
  reverb(t, 0.4, 0.4, 0.2);
  return done(t, -18);
}

// 17: the match panel closes, a soft swoosh down.
Clip match_close() {
  Track t(0.6, false);
  Rng rng(117);
  noise(t, 0.0, {.dur = 0.4, .attack = 0.03, .decay = 0.16, .f0 = 3200, .f1 = 420, .q = 1.4},
        0.6, rng);
  play_hz(t, 0.0, 0.25, 900, Voice{.env = {0.01, 0.2, 0.5, 0.08}}, 0.15, 380);
  reverb(t, 0.35, 0.4, 0.2);
  return done(t, -20);
}

// 25: match won, a bright "ta-da".
Clip win_sting() {
  Track t(1.4, false);
  Rng rng(125);
  triad(t, 0.0, 0.1, {67, 72, 76}, brass(), 0.6);
  triad(t, 0.15, 0.75, {72, 76, 79, 84}, brass(), 0.75);
  play(t, 0.15, 0.8, 48, bass(), 0.35);
  for (int i = 0; i < 3; ++i) play(t, 0.15 + 0.06 * i, 0.2, 84 + 4 * i - (i == 2), bell(), 0.22);
  kick(t, 0.15, 0.45);
  hat(t, 0.15, 0.06, rng, true);
  reverb(t, 0.6, 0.3, 0.3);
  return done(t, -17);
}

// 26: match lost, a gentle slide down.
Clip lose_sting() {
  Track t(1.5, false);
  run(t, 0.0, 0.22, 0.18, {67, 66, 65}, flute(), 0.4);
  Voice last = flute();
  last.vibrato_cents = 30;
  last.vibrato_delay = 0.1;
  play_hz(t, 0.66, 0.55, midi_hz(64), last, 0.42, midi_hz(63.3));
  triad(t, 0.6, 0.6, {52, 55, 60}, soft_pad(), 0.5);
  reverb(t, 0.55, 0.45, 0.3);
  return done(t, -20);
}

// 27: back, a soft low tick.
Clip back_tick() {
  Track t(0.12, false);
  Rng rng(127);
  play_hz(t, 0.0, 0.02, 330, Voice{.env = {0.001, 0.015, 0.0, 0.03}}, 0.6, 250);
  noise(t, 0.0, {.dur = 0.012, .attack = 0.0005, .decay = 0.004, .f0 = 900, .f1 = 700, .q = 1},
        0.25, rng);
  return done(t, -23);
}

// 28: a token, bubbly pops.
Clip token() {
  Track t(0.35, false);
  const Voice bubble{.wave = Wave::Sine, .env = {0.002, 0.04, 0.0, 0.03}};
  play_hz(t, 0.0, 0.05, 500, bubble, 0.5, 1300);
  play_hz(t, 0.08, 0.05, 700, bubble, 0.45, 1700);
  play_hz(t, 0.16, 0.06, 900, bubble, 0.4, 2200);
  echo(t, 0.06, 0.2, 0.15);
  return done(t, -19);
}

// 29: booty counting, quick rising ticks.
Clip booty_ticks() {
  Track t(0.4, false);
  for (int i = 0; i < 5; ++i)
    strike(t, 0.065 * i, midi_hz(96 + 2 * i), {{1.0, 1.0, 0.018}, {2.0, 0.3, 0.01}}, 0.5);
  return done(t, -20);
}

// 30: power gain shown, a charge-up that blooms.
Clip power_gain() {
  Track t(0.95, false);
  Rng rng(130);
  for (int i = 0; i < 6; ++i) play(t, 0.045 * i, 0.06, degree(76, kMajor, i * 2), glass(), 0.3);
  Voice swell = soft_pad();
  swell.env = {0.25, 0.3, 0.7, 0.3};
  triad(t, 0.0, 0.3, {64, 71, 76}, swell, 0.5);
  noise(t, 0.0, {.dur = 0.35, .attack = 0.3, .decay = 0.3, .f0 = 1500, .f1 = 8000, .q = 1.5},
        0.2, rng);
  play(t, 0.3, 0.15, 95, bell(), 0.3);
  sparkle(t, rng, 0.32, 0.6, 4, 0.12);
  reverb(t, 0.55, 0.3, 0.3);
  return done(t, -18);
}

}  // namespace

Clip render_effect(int n) {
  static const std::map<int, std::function<Clip()>> kRecipes = {
      {0, startup},      {1, match_start},  {2, click},        {4, play_done},
      {5, chest_open},   {6, coins},        {7, power},        {8, cristals},
      {9, tickets},      {10, fanfare},     {11, multiplier},  {12, level_up},
      {13, pass_bought}, {14, spare},       {15, pass_level},  {16, hero_chosen},
      {17, match_close}, {25, win_sting},   {26, lose_sting},  {27, back_tick},
      {28, token},       {29, booty_ticks}, {30, power_gain},
  };
  const auto it = kRecipes.find(n);
  return it == kRecipes.end() ? Clip{} : it->second();
}

}  // namespace soundgen
