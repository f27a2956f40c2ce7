// Every hero's own win and loss jingle. Key, scale, tempo, instrument and motif all follow
// from the hero number, so no two heroes share a jingle and a rerun gives the same one.
#include <algorithm>
#include <cmath>
#include <functional>

#include "clips.h"
#include "instruments.h"

namespace soundgen {

namespace {

using namespace voice;

struct Step {
  double at, len;
  int deg;
};

// Motif shapes as scale degrees; wins climb to the top, losses sink home.
const std::vector<std::vector<int>> kWinShapes = {
    {0, 2, 4, 7}, {0, 1, 2, 3, 4}, {0, 4, 2, 7}, {4, 2, 4, 5},
    {0, 0, 4, 4}, {2, 1, 0, 4},    {4, 5, 6, 7}, {0, 2, 1, 4},
    {-3, 0, 2, 4}, {0, 4, 7, 4},   {2, 4, 3, 5}, {0, 1, 4, 5},
};
const std::vector<std::vector<int>> kLossShapes = {
    {4, 3, 2}, {7, 5, 4, 2}, {2, 1, 0, -1}, {5, 4, 3, 2, 1},
    {4, 2, 3, 1}, {7, 6, 4, 2}, {3, 2, 2, 1}, {4, 4, 3, 1},
};
// Note lengths in beats; the final held note comes after these.
const std::vector<std::vector<double>> kWinRhythms = {
    {0.5, 0.5, 0.5, 0.5, 0.5}, {0.25, 0.25, 0.5, 0.25, 0.25, 0.5}, {0.75, 0.25, 0.5, 0.5},
    {0.5, 0.25, 0.25, 0.5, 0.5}, {0.33, 0.33, 0.34, 0.5, 0.5},
};
const std::vector<std::vector<double>> kLossRhythms = {
    {0.5, 0.5, 0.5, 1}, {0.75, 0.25, 0.5, 1}, {0.5, 0.5, 1, 0.5}, {0.5, 0.25, 0.25, 1},
};

const std::vector<std::function<Voice()>> kWinLeads = {
    [] { return chip(); },   [] { return marimba(); }, [] { return bell(); },
    [] { return brass(); },  [] { return kalimba(); }, [] { return pluck(2.2); },
    [] { return organ(); },  [] { return whistle(); }, [] { return epiano(); },
    [] { return glass(); },  [] { return flute(); },
};
const std::vector<std::function<Voice()>> kLossLeads = {
    [] { return flute(); },  [] { return epiano(); }, [] { return kalimba(); },
    [] { return whistle(); }, [] { return organ(); }, [] { return pluck(1.0); },
    [] { return glass(); }, [] { return bell(); }, [] { return marimba(); },
};

template <class T>
const T& at(const std::vector<T>& v, int i) {
  return v[static_cast<size_t>(i) % v.size()];
}

}  // namespace

Clip render_hero(int hero, bool win) {
  Rng rng(0x5EED0000ull + static_cast<uint64_t>(hero) * 7919u + (win ? 104729u : 0u));
  static const std::vector<Scale> kWinScales = {kMajor, kLydian, kMixolydian};
  static const std::vector<Scale> kLossScales = {kMinor, kDorian, kHarmonicMinor, kPhrygian};
  const Scale scale = win ? at(kWinScales, hero) : at(kLossScales, hero / 3);
  const int root = win ? 60 + (hero * 5) % 12 : 55 + (hero * 7) % 11;
  const double bpm = win ? 116 + (hero * 17) % 58 : 86 + (hero * 13) % 37;
  const double beat = 60.0 / bpm;
  Voice lead = win ? at(kWinLeads, hero)() : at(kLossLeads, hero * 4 + 1)();
  if (!win && lead.env.s < 0.2) lead.env.d *= 1.8;  // let plucked losses ring a little

  // Motif: a shape, lifted or lowered a step, with the odd neighbour note slipped in.
  std::vector<int> shape = win ? at(kWinShapes, hero * 5 + rng.pick(3))
                               : at(kLossShapes, hero * 3 + rng.pick(2));
  const int lift = rng.pick(3) - (win ? 0 : 1);
  for (int& d : shape) d += lift;
  if (rng.pick(3) == 0) {
    const size_t pos = 1 + static_cast<size_t>(rng.pick(static_cast<int>(shape.size()) - 1));
    shape.insert(shape.begin() + static_cast<long>(pos), shape[pos - 1] + (win ? 1 : -1));
  }
  const auto& rhythm = win ? at(kWinRhythms, hero + rng.pick(5)) : at(kLossRhythms, hero + rng.pick(4));

  std::vector<Step> steps;
  double t = 0.05;
  for (size_t i = 0; i < shape.size(); ++i) {
    const double len = rhythm[i % rhythm.size()] * beat;
    steps.push_back({t, len * 0.9, shape[i]});
    t += len;
  }
  // Wins land high (octave, its third or fifth); losses settle on the low tonic.
  const int final_deg = win ? 7 + 2 * rng.pick(3) : 0;
  const double hold = win ? rng.range(0.55, 0.8) : rng.range(0.5, 0.75);
  const double tail = 0.45;
  double total = t + hold + tail;
  // Keep every jingle between 1.6 and 2.9 seconds: stretch the hold or squeeze the tempo.
  double squeeze = 1.0;
  if (total > 2.9) squeeze = (2.9 - hold - tail) / t;
  const double hold_fixed = total < 1.6 ? hold + (1.6 - total) : hold;
  for (auto& s : steps) {
    s.at *= squeeze;
    s.len *= squeeze;
  }
  t *= squeeze;
  total = std::clamp(t + hold_fixed + tail, 1.6, 2.9);

  Track tr(total, false);
  const int lead_root = root + 12;
  for (const auto& s : steps) play(tr, s.at, s.len, degree(lead_root, scale, s.deg), lead, 0.35);

  const double end_at = t;
  const auto tonic = chord(root, scale, 0);
  if (win) {
    play(tr, end_at, hold_fixed, degree(lead_root, scale, final_deg), lead, 0.4);
    const Voice comp = hero % 2 ? epiano() : brass();
    for (int n : tonic) play(tr, end_at, hold_fixed, n, comp, 0.16);
    play(tr, end_at, hold_fixed, root - 24, bass(), 0.3);
    play(tr, end_at, 0.15, degree(lead_root, scale, final_deg), bell(), 0.12);
    kick(tr, end_at, 0.35);
    hat(tr, end_at, 0.08, rng, true);
    // A quick pickup figure on a second voice gives each win a little extra sparkle.
    for (int i = 0; i < 3; ++i)
      play(tr, end_at + 0.06 * (i + 1), 0.05, degree(lead_root, scale, final_deg + 2 * i),
           glass(), 0.08);
    reverb(tr, 0.5 + 0.01 * (hero % 20), 0.3, 0.28);
  } else {
    Voice sigh = lead;
    sigh.vibrato_cents = std::max(sigh.vibrato_cents, 20.0);
    sigh.vibrato_hz = 4.5;
    const double f = midi_hz(degree(lead_root, scale, final_deg));
    play_hz(tr, end_at, hold_fixed, f, sigh, 0.38, f * std::exp2(-rng.range(0.3, 0.9) / 12.0));
    for (int n : tonic) play(tr, end_at - 0.05, hold_fixed, n - 12, soft_pad(), 0.14);
    play(tr, end_at, hold_fixed, root - 24, hum_bass(), 0.25);
    reverb(tr, 0.6 + 0.01 * (hero % 15), 0.45, 0.3);
  }
  return {finish(tr, win ? -18 : -20), kRate, false};
}

}  // namespace soundgen
