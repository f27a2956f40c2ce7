// Looping music: seven menu tunes and the celebration after a play. Each tune is written
// onto looping tracks, so notes that ring past the last bar sound again under the first.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "clips.h"
#include "instruments.h"

namespace soundgen {

namespace {

using namespace voice;

enum class Comp { Stabs, Arp, Block, Offbeat, Strum };
enum class Bass { RootOctave, RootFifth, Sustain, Walk, Syncopated };
enum class Drums { Pop, Halftime, FourFloor, Shuffle, Brush };

// The full recipe for one tune. The designated initialisers in tune() must follow the declaration
// order of these fields, and any they leave out keep the defaults given here.
struct Tune {
  // One generator runs from this seed through the melody and then the drum noise, so a tune comes
  // out the same each time.
  uint64_t seed;
  int root;
  Scale scale;
  double bpm;
  // A multiple of prog's length in the tunes below, so the bar after the last one falls on the
  // first chord again.
  int bars;
  std::vector<int> prog;  // chord degree of each bar, repeated as needed
  bool sevenths;
  Voice lead, comp, bass;
  Comp comp_style;
  Bass bass_style;
  Drums drums;
  // Indexes kRhythms, so only 0 to 2 are valid.
  int density;  // 0 long notes, 1 eighths, 2 with sixteenths
  // Delay of half-beat onsets, as a share of half a beat: 0.3 moves beat 0.5 to 0.65.
  double swing = 0;
  bool pad = false;
  double reverb_room = 0.5;
  // comp_gain is divided among the notes of a chord; drum_gain is the level of a full kick, and
  // the other drums scale it down.
  double lead_gain = 0.3, comp_gain = 0.22, bass_gain = 0.32, drum_gain = 0.25;
};

// deg counts scale steps from the lead root, seven to the octave, and may be negative.
struct Note {
  double at, len;  // beats from the start of its bar
  int deg;
};

// Rhythms of one bar: (onset, length) in beats.
using Rhythm = std::vector<std::pair<double, double>>;
const std::vector<Rhythm> kRhythms[3] = {
    {{{0, 1.5}, {2, 1}, {3, 1}}, {{0, 2}, {2, 1.5}}, {{0, 1}, {1, 1}, {2, 2}},
     {{0.5, 1.5}, {2, 2}}},
    {{{0, 0.5}, {0.5, 0.5}, {1, 1}, {2, 0.5}, {2.5, 0.5}, {3, 1}},
     {{0, 1}, {1, 0.5}, {1.5, 1.5}, {3, 0.5}, {3.5, 0.5}},
     {{0, 1.5}, {1.5, 0.5}, {2, 1}, {3, 1}},
     {{0, 0.5}, {0.5, 1}, {1.5, 0.5}, {2, 1.5}, {3.5, 0.5}}},
    {{{0, 0.25}, {0.25, 0.25}, {0.5, 0.5}, {1, 0.5}, {1.5, 0.5}, {2, 1}, {3, 0.5}, {3.5, 0.5}},
     {{0, 0.5}, {0.5, 0.25}, {0.75, 0.25}, {1, 1}, {2, 0.5}, {2.5, 0.5}, {3, 1}},
     {{0, 0.75}, {0.75, 0.25}, {1, 0.5}, {1.5, 0.5}, {2, 0.75}, {2.75, 0.25}, {3, 1}}},
};

// The chord tone (in lead degrees) nearest to `cur`.
int nearest_chord_tone(int cur, int chord_deg, Rng& rng) {
  // For chord degrees 0 to 6 the window below spans more than an octave and so holds a chord tone;
  // cur is only the fallback.
  int best = cur, dist = 99;
  // Seven scale steps make an octave, and 0, 2 and 4 are the triad counted in those steps.
  for (int oct = -14; oct <= 14; oct += 7)
    for (int k : {0, 2, 4}) {
      const int d = chord_deg + k + oct;
      // Doubling the distance lets the random bit settle ties only: distance 1 scores 2 or 3,
      // distance 2 scores 4 or 5. From cur 4 over chord 3, tones 3 and 5 tie; the lower is tried
      // first and the comparison is strict, so 5 wins one time in four.
      const int dd = std::abs(d - cur) * 2 + rng.pick(2);
      if (dd < dist && d >= -2 && d <= 10) {
        dist = dd;
        best = d;
      }
    }
  return best;
}

// Walks one degree, cur, through all bars: strong beats snap to chord tones and the others move by
// step. Any added or reordered random draw changes the rest of the melody and also the drum noise,
// which continues from the same generator.
std::vector<std::vector<Note>> compose(const Tune& s, Rng& rng) {
  const int half = s.bars / 2;
  std::vector<std::vector<Note>> bars(static_cast<size_t>(s.bars));
  // Rhythms are drawn for the first half only and reused in the second, so the halves match even
  // where their notes differ.
  std::vector<size_t> rhythm_of(static_cast<size_t>(half));
  const auto& pool = kRhythms[s.density];
  for (auto& r : rhythm_of) r = static_cast<size_t>(rng.pick(static_cast<int>(pool.size())));
  int cur = 4;
  for (int b = 0; b < s.bars; ++b) {
    const int chord_deg = s.prog[static_cast<size_t>(b) % s.prog.size()];
    const bool last = b == s.bars - 1;
    // A second-half bar over the same chord repeats its first-half partner note for note. In tune
    // 3, bars 5 and 6 copy bars 1 and 2, but bar 4 has chord 5 against chord 0 and gets new notes
    // on bar 0's rhythm.
    if (b >= half && !last &&
        chord_deg == s.prog[static_cast<size_t>(b - half) % s.prog.size()]) {
      bars[static_cast<size_t>(b)] = bars[static_cast<size_t>(b - half)];
      // The next bar must continue from where the copied one ends, or the line would jump.
      cur = bars[static_cast<size_t>(b)].back().deg;
      continue;
    }
    // The last bar cadences home so the top of the loop follows naturally.
    const Rhythm& r = last ? Rhythm{{0, 1}, {1, 1}, {2, 1.5}}
                           : pool[rhythm_of[static_cast<size_t>(b % half)]];
    for (size_t i = 0; i < r.size(); ++i) {
      const auto [at, len] = r[i];
      // True on beats 0 and 2.
      const bool strong = std::fmod(at, 2.0) == 0.0;
      if (last && i + 1 == r.size()) {
        // Degrees 0 and 7 are both the root, so the tune ends on one of them, the upper if it is
        // already above 3.
        cur = cur > 3 ? 7 : 0;
      } else if (strong) {
        // One strong note in four first aims three degrees up or down, which gives the tune an
        // occasional leap.
        cur = nearest_chord_tone(cur + (rng.pick(4) == 0 ? (rng.pick(2) ? 3 : -3) : 0),
                                 chord_deg, rng);
      } else {
        int step = rng.pick(2) ? 1 : -1;
        if (rng.pick(4) == 0) step *= 2;
        // Above 7 the step is forced down and below 1 forced up, so stepwise notes stay within -1
        // to 9.
        if (cur > 7) step = -std::abs(step);
        if (cur < 1) step = std::abs(step);
        cur += step;
      }
      bars[static_cast<size_t>(b)].push_back({at, len, cur});
    }
  }
  return bars;
}

// Chord notes folded into one octave around `center`.
std::vector<int> voiced(const std::vector<int>& c, int center) {
  // Each note ends in center - 6 up to but not including center + 6, which keeps successive chords
  // close together.
  std::vector<int> v;
  for (int n : c) {
    while (n < center - 6) n += 12;
    while (n >= center + 6) n -= 12;
    v.push_back(n);
  }
  // Folding breaks the order: around 62, the notes 67, 71, 74 become 67, 59, 62. Arpeggios and
  // strums rely on ascending notes.
  std::sort(v.begin(), v.end());
  return v;
}

// Writes melody, chords, bass and drums onto four looping tracks of equal length, then mixes them
// into harm, which is the one that gets finished.
Clip render(const Tune& s) {
  const double beat = 60.0 / s.bpm;
  // Four beats to the bar: 8 bars at 132 bpm last about 14.5 seconds.
  const double length = s.bars * 4 * beat;
  Track lead(length, true), harm(length, true), low(length, true), kit(length, true);
  Rng rng(s.seed);
  auto when = [&](int bar, double at) {
    double frac = at - std::floor(at);
    double t = at;
    // Only onsets halfway through a beat are delayed; sixteenths at .25 and .75 stay put. All
    // parts get their times here, so they swing together.
    if (s.swing > 0 && std::fabs(frac - 0.5) < 1e-9) t += s.swing * 0.5;
    return (bar * 4 + t) * beat;
  };

  // Roots here run from 55 to 65, which puts the lead root between 62 and 72, above the chords'
  // centre.
  const int lead_root = s.root < 62 ? s.root + 12 : s.root;
  // Must come before the drums, whose noise draws from the same generator.
  const auto melody = compose(s, rng);
  // The gate closes at nine tenths of the written length, which separates repeated notes.
  for (int b = 0; b < s.bars; ++b)
    for (const Note& n : melody[static_cast<size_t>(b)])
      play(lead, when(b, n.at), n.len * beat * 0.9, degree(lead_root, s.scale, n.deg), s.lead,
           s.lead_gain);

  for (int b = 0; b < s.bars; ++b) {
    const int cd = s.prog[static_cast<size_t>(b) % s.prog.size()];
    // Wraps in the last bar to the first chord, so a walking bass leads back into the loop.
    const int nd = s.prog[static_cast<size_t>(b + 1) % s.prog.size()];
    const auto notes = voiced(chord(s.root, s.scale, cd, s.sevenths), 62);
    // Shared out so that a four-note chord is no louder than a triad.
    const double g = s.comp_gain / notes.size();
    // stagger is in seconds per note, so a strum runs from the lowest note up, 12 ms apart.
    auto hit = [&](double at, double len, double stagger = 0) {
      for (size_t i = 0; i < notes.size(); ++i)
        play(harm, when(b, at) + stagger * i, len * beat, notes[i], s.comp, g);
    };
    switch (s.comp_style) {
      case Comp::Stabs:
        hit(0, 0.5);
        hit(1.5, 0.4);
        hit(3, 0.4);
        break;
      case Comp::Arp:
        for (int i = 0; i < 8; ++i) {
          // Up and back down: k runs 0 1 2 3 3 2 1 0. With the triad 59, 62, 67, k = 3 wraps to
          // the lowest note an octave up, 71; a four-note chord plays its own top note an octave
          // higher instead.
          const int k = i < 4 ? i : 7 - i;
          const int n = notes[static_cast<size_t>(k) % notes.size()] + (k >= 3 ? 12 : 0);
          play(harm, when(b, i * 0.5), 0.45 * beat, n, s.comp, s.comp_gain * 0.6);
        }
        break;
      case Comp::Block:
        hit(0, 1.8);
        hit(2, 1.8);
        break;
      case Comp::Offbeat:
        for (double at : {0.5, 1.5, 2.5, 3.5}) hit(at, 0.3);
        break;
      case Comp::Strum:
        for (double at : {0.0, 1.0, 2.0, 2.5, 3.5}) hit(at, 0.45, 0.012);
        break;
    }
    // The pad lies an octave under the chord and stops short of the bar line, leaving its release
    // to cover the chord change.
    if (s.pad)
      for (int n : notes) play(harm, when(b, 0), 3.6 * beat, n - 12, soft_pad(), s.comp_gain * 0.25);

    // The bass root is folded into 36 to 47.
    int r = s.root + s.scale[static_cast<size_t>(cd % 7)];
    while (r >= 48) r -= 12;
    while (r < 36) r += 12;
    // Puts the pitch class in the same octave as r, where it may fall below r; the styles below
    // then add 12. With r at 43, a fifth at 74 becomes 2 + 36 = 38 and is played as 50.
    const int fifth = degree(s.root, s.scale, cd + 4) % 12 + (r / 12) * 12;
    const int third = degree(s.root, s.scale, cd + 2) % 12 + (r / 12) * 12;
    int next = s.root + s.scale[static_cast<size_t>(nd % 7)];
    while (next >= 48) next -= 12;
    while (next < 36) next += 12;
    const double bg = s.bass_gain;
    switch (s.bass_style) {
      case Bass::RootOctave:
        for (int i = 0; i < 8; ++i)
          play(low, when(b, i * 0.5), 0.4 * beat, r + (i % 2 ? 12 : 0), s.bass, bg);
        break;
      case Bass::RootFifth:
        for (int i = 0; i < 4; ++i)
          play(low, when(b, i), 0.8 * beat, i % 2 ? fifth + (fifth < r ? 12 : 0) : r, s.bass, bg);
        break;
      case Bass::Sustain:
        play(low, when(b, 0), 2.6 * beat, r, s.bass, bg);
        play(low, when(b, 3), 0.9 * beat, r + 7, s.bass, bg * 0.7);
        break;
      case Bass::Walk: {
        // The fourth step is a semitone from the next bar's root, on the side the line comes from:
        // moving from 38 to 43 it plays 42, and from 43 to 38 it plays 39.
        const int steps[] = {r, third + (third < r ? 12 : 0), fifth + (fifth < r ? 12 : 0),
                             next + (next > r ? -1 : 1)};
        for (int i = 0; i < 4; ++i) play(low, when(b, i), 0.85 * beat, steps[i], s.bass, bg);
        break;
      }
      case Bass::Syncopated:
        play(low, when(b, 0), 1.0 * beat, r, s.bass, bg);
        play(low, when(b, 1.5), 0.45 * beat, r, s.bass, bg * 0.8);
        play(low, when(b, 2.5), 0.45 * beat, fifth + (fifth < r ? 12 : 0), s.bass, bg * 0.8);
        play(low, when(b, 3), 0.8 * beat, r + 12, s.bass, bg * 0.9);
        break;
    }

    const double dg = s.drum_gain;
    // The last bar gets extra strokes that announce the return to the top.
    const bool fill = b == s.bars - 1;
    switch (s.drums) {
      case Drums::Pop:
        kick(kit, when(b, 0), dg);
        kick(kit, when(b, 2), dg);
        // Odd bars get an extra kick, making the drum pattern two bars long.
        if (b % 2) kick(kit, when(b, 2.5), dg * 0.7);
        snare(kit, when(b, 1), dg * 0.6, rng);
        snare(kit, when(b, 3), dg * 0.6, rng);
        for (int i = 0; i < 8; ++i) hat(kit, when(b, i * 0.5), dg * (i % 2 ? 0.18 : 0.28), rng);
        if (fill) snare(kit, when(b, 3.5), dg * 0.45, rng);
        break;
      case Drums::Halftime:
        kick(kit, when(b, 0), dg);
        kick(kit, when(b, 2.5), dg * 0.7);
        // A single backbeat on beat 2, instead of one on 1 and one on 3, makes the pulse feel half
        // as fast.
        rim(kit, when(b, 2), dg * 0.5);
        for (int i = 0; i < 8; ++i) shaker(kit, when(b, i * 0.5), dg * (i % 2 ? 0.2 : 0.3), rng);
        if (fill) rim(kit, when(b, 3.5), dg * 0.35);
        break;
      case Drums::FourFloor:
        for (int i = 0; i < 4; ++i) kick(kit, when(b, i), dg);
        clap(kit, when(b, 1), dg * 0.45, rng);
        clap(kit, when(b, 3), dg * 0.45, rng);
        for (int i = 0; i < 4; ++i) hat(kit, when(b, i + 0.5), dg * 0.22, rng, true);
        if (fill)
          for (int i = 0; i < 4; ++i) hat(kit, when(b, 3 + i * 0.25), dg * 0.15, rng);
        break;
      case Drums::Shuffle:
        kick(kit, when(b, 0), dg);
        kick(kit, when(b, 2), dg * 0.85);
        snare(kit, when(b, 1), dg * 0.4, rng);
        snare(kit, when(b, 3), dg * 0.4, rng);
        // Written as even eighths; the shuffle comes from the swing that when() adds.
        for (int i = 0; i < 8; ++i) hat(kit, when(b, i * 0.5), dg * (i % 2 ? 0.15 : 0.25), rng);
        if (fill) snare(kit, when(b, 3.5), dg * 0.3, rng);
        break;
      case Drums::Brush:
        kick(kit, when(b, 0), dg * 0.7, 48);
        for (int i = 0; i < 8; ++i) shaker(kit, when(b, i * 0.5), dg * (i % 2 ? 0.15 : 0.25), rng);
        rim(kit, when(b, 3), dg * 0.25);
        break;
    }
  }

  // Echo on the tune alone; one shared room for tune and chords keeps drums and bass dry.
  echo(lead, 0.75 * beat, 0.3, 0.22);
  // Done after the echo and before the reverb, so the repeats get the room as well. Indexing is
  // valid because all four tracks have the same length.
  for (long i = 0; i < harm.size(); ++i) harm.data()[i] += lead.data()[i];
  reverb(harm, s.reverb_room, 0.38, 0.3);
  for (long i = 0; i < harm.size(); ++i) harm.data()[i] += low.data()[i] + kit.data()[i];
  // harm loops, so finish leaves out its fades and the seam stays intact.
  return {finish(harm, -18), kRate, true};
}

// Expects a number already checked by render_music, since anything not listed falls through to
// tune 24.
Tune tune(int n) {
  switch (n) {
    case 3:  // celebration after a play: quick, brassy, four on the floor
      return {.seed = 303, .root = 62, .scale = kMajor, .bpm = 132, .bars = 8,
              .prog = {0, 3, 4, 0, 5, 3, 4, 0}, .sevenths = false, .lead = brass(),
              .comp = pluck(2.0), .bass = bass(), .comp_style = Comp::Offbeat,
              .bass_style = Bass::RootOctave, .drums = Drums::FourFloor, .density = 1,
              .pad = true, .reverb_room = 0.55, .lead_gain = 0.32};
    case 18:  // sunny, bright pop
      return {.seed = 1818, .root = 60, .scale = kMajor, .bpm = 104, .bars = 8,
              .prog = {0, 4, 5, 3}, .sevenths = false, .lead = chip(), .comp = epiano(),
              .bass = bass(), .comp_style = Comp::Stabs, .bass_style = Bass::RootOctave,
              .drums = Drums::Pop, .density = 1, .lead_gain = 0.22};
    case 19:  // calm, moonlit
      // With four bars a half is two, and chord 2 differs from chord 0, so no bar is copied here.
      return {.seed = 1919, .root = 57, .scale = kMinor, .bpm = 84, .bars = 4,
              .prog = {0, 5, 2, 6}, .sevenths = false, .lead = flute(), .comp = pluck(1.3),
              .bass = hum_bass(), .comp_style = Comp::Arp, .bass_style = Bass::Sustain,
              .drums = Drums::Halftime, .density = 0, .pad = true, .reverb_room = 0.75};
    case 20:  // bouncy candy run
      return {.seed = 2020, .root = 65, .scale = kMajor, .bpm = 126, .bars = 8,
              .prog = {0, 5, 1, 4}, .sevenths = false, .lead = marimba(), .comp = pluck(1.8),
              .bass = round_bass(), .comp_style = Comp::Offbeat, .bass_style = Bass::RootOctave,
              .drums = Drums::FourFloor, .density = 2, .lead_gain = 0.36};
    case 21:  // breezy harbour, swung
      // At 98 bpm this swing delays the offbeats by 0.15 beat, about 92 ms.
      return {.seed = 2121, .root = 62, .scale = kDorian, .bpm = 98, .bars = 8,
              .prog = {0, 3, 0, 6}, .sevenths = true, .lead = kalimba(), .comp = epiano(),
              .bass = bass(), .comp_style = Comp::Block, .bass_style = Bass::Walk,
              .drums = Drums::Shuffle, .density = 1, .swing = 0.3, .lead_gain = 0.34};
    case 22:  // dreamy garden
      return {.seed = 2222, .root = 63, .scale = kLydian, .bpm = 72, .bars = 4,
              .prog = {0, 1, 2, 1}, .sevenths = true, .lead = bell(), .comp = glass(),
              .bass = hum_bass(), .comp_style = Comp::Arp, .bass_style = Bass::Sustain,
              .drums = Drums::Brush, .density = 0, .pad = true, .reverb_room = 0.8,
              .lead_gain = 0.28};
    case 23:  // festival road
      return {.seed = 2323, .root = 55, .scale = kMixolydian, .bpm = 116, .bars = 8,
              .prog = {0, 6, 3, 0}, .sevenths = false, .lead = brass(), .comp = pluck(1.5),
              .bass = bass(), .comp_style = Comp::Strum, .bass_style = Bass::RootFifth,
              .drums = Drums::Pop, .density = 1, .lead_gain = 0.3};
    default:  // 24: cool back alley, laid back
      return {.seed = 2424, .root = 58, .scale = kMinor, .bpm = 92, .bars = 4,
              .prog = {0, 3, 6, 4}, .sevenths = true, .lead = whistle(), .comp = epiano(),
              .bass = round_bass(), .comp_style = Comp::Stabs, .bass_style = Bass::Syncopated,
              .drums = Drums::Halftime, .density = 1, .swing = 0.2, .lead_gain = 0.24};
  }
}

}  // namespace

Clip render_music(int n) {
  // Other numbers give an empty Clip, which callers have to expect.
  if (n != 3 && (n < 18 || n > 24)) return {};
  return render(tune(n));
}

}  // namespace soundgen
