/*
 * Computes sound sample by sample and adds it to a Track. The generators write through a cursor,
 * so overlapping notes sum and, on a looping track, wrap past the end; most drums are built from
 * those same generators. The effects then rewrite the whole track in place, so they belong after
 * the last note, and finish comes at the very end because it filters the track before turning it
 * into 16-bit samples. Noise draws from the caller's Rng, which makes the order of calls part of
 * the result.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

constexpr double kPi = std::numbers::pi;

// Phases are counted in turns and kept in [0, 1), which osc relies on.
double wrap01(double p) { return p - std::floor(p); }

// Rounds the corner of a jump so square and saw waves do not alias into hiss.
double poly_blep(double t, double dt) {
  // dt is the phase step per sample, so only the samples on either side of the jump are changed.
  // At phase 0 a saw gives -1 + 1 = 0, midway through its fall from 1 to -1.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double osc(Wave w, double ph, double dt) {
  switch (w) {
    case Wave::Sine:
      return sine(ph);
    case Wave::Triangle:
      // Has corners but no jumps, so it needs no correction.
      return 4.0 * std::fabs(ph - 0.5) - 1.0;
    case Wave::Saw:
      return 2.0 * ph - 1.0 - poly_blep(ph, dt);
    case Wave::Square:
      // Two jumps need two corrections: shifting the phase by half a turn brings the falling edge
      // to 0, where poly_blep expects it.
      return (ph < 0.5 ? 1.0 : -1.0) + poly_blep(ph, dt) - poly_blep(wrap01(ph + 0.5), dt);
    case Wave::Pulse:
      return (ph < 0.25 ? 1.0 : -1.0) + poly_blep(ph, dt) - poly_blep(wrap01(ph + 0.75), dt) -
             0.5;
  }
  return 0.0;
}

// Topology-preserving one-pole: stays stable while its cutoff moves.
struct OnePole {
  double s = 0;
  // g comes from warp(). The output moves from the state towards x by g / (1 + g), halfway for g =
  // 1, so it cannot overshoot x in one step.
  double lp(double x, double g) {
    const double v = (x - s) * g / (1.0 + g);
    const double y = v + s;
    s = y + v;
    return y;
  }
};

// The tangent grows without bound at half the sample rate, so cutoffs are held to 0.45 of the
// rate, 19845 Hz.
double warp(double hz) { return std::tan(kPi * std::min(hz, 0.45 * kRate) / kRate); }

// Runs a stateful step over a track; on a loop the first pass only warms the state.
template <class F>
void process(Track& tr, F&& step) {
  auto& s = tr.data();
  // The warming pass discards its results and leaves the samples alone, so the second pass reads
  // the same input with the end's tail already in its state.
  if (tr.loop())
    for (float x : s) step(x);
  for (auto& x : s) x = static_cast<float>(step(x));
}

}  // namespace

uint64_t Rng::next() {
  // Unsigned arithmetic wraps by definition, so overflow here is intended and the same everywhere.
  uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so 1.0 is never
// reached.
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

// For n of 1 or less nothing is drawn and the sequence does not advance.
int Rng::pick(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }

// At least one sample, because a looping cursor takes its position modulo the length.
Track::Track(double seconds, bool loop)
    : s_(static_cast<size_t>(std::max(1L, std::lround(seconds * kRate))), 0.0f), loop_(loop) {}

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880; fractions are allowed.
double midi_hz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

SineTable::SineTable() {
  // The extra entry at N closes the circle, so sine() can read i + 1 without wrapping.
  for (int i = 0; i <= N; ++i) v[i] = static_cast<float>(std::sin(2.0 * kPi * i / N));
}
// Filled during static initialisation, so sine() must not be called from another file's static
// initialisers.
const SineTable kSineTable;

float soft_sat(float x) {
  // At 3 the curve reaches 3 * 36 / 108 = 1 with zero slope, so the clamp joins it without a
  // corner.
  x = std::clamp(x, -3.0f, 3.0f);
  return x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
}

void play(Track& tr, double start, double dur, double midi, const Voice& v, double gain) {
  play_hz(tr, start, dur, midi_hz(midi), v, gain);
}

void play_hz(Track& tr, double start, double dur, double hz, const Voice& v, double gain,
             double hz_end) {
  // At least one sample each, since both lengths are divisors below.
  const long gate = std::max(1L, std::lround(dur * kRate));
  const long rel = std::max(1L, std::lround(v.env.r * kRate));
  const long n = gate + rel;
  const long i0 = std::lround(start * kRate);

  const double att_step = 1.0 / std::max(1.0, v.env.a * kRate);
  const double dcoef = std::exp(-1.0 / std::max(1.0, v.env.d * kRate));
  // Per-sample factor that reaches hz_end as the gate closes; the release holds that pitch.
  const double glide = hz_end > 0 ? std::pow(hz_end / hz, 1.0 / gate) : 1.0;
  const double scoop_coef = std::exp(-1.0 / std::max(1.0, v.scoop_time * kRate));
  const double fm_coef = v.fm_decay > 0 ? std::exp(-1.0 / (v.fm_decay * kRate)) : 1.0;
  const double detune = std::exp2(v.detune_cents / 1200.0);
  // Converts cents to a relative frequency change, a linear approximation that fits small depths:
  // 10 cents give about 0.0058.
  const double vib_depth = v.vibrato_cents * std::numbers::ln2 / 1200.0;
  const long vib_delay = std::lround(v.vibrato_delay * kRate);
  const long vib_ramp = std::lround(0.12 * kRate);

  double level = 0, rel_from = 0, f = hz, scoop = v.scoop_semis, idx = v.fm_index;
  // The second oscillator starts at 0.37 so that the detuned pair does not begin in step.
  double ph = 0, ph2 = 0.37, phm = 0, phs = 0, phv = 0;
  bool attacking = true;
  OnePole lp1, lp2;
  double g = 0;
  auto out = tr.cursor(i0);

  for (long k = 0; k < n; ++k) {
    double e;
    if (k < gate) {
      if (attacking) {
        level += att_step;
        if (level >= 1.0) {
          level = 1.0;
          attacking = false;
        }
      } else {
        // After the linear attack the level closes in on the sustain level, its distance falling
        // by e every env.d seconds.
        level = v.env.s + (level - v.env.s) * dcoef;
      }
      e = level;
      f *= glide;
    } else {
      // A short gate can end during the attack, so the release starts from the level actually
      // reached.
      if (k == gate) rel_from = level;
      const double x = static_cast<double>(k - gate) / rel;
      e = rel_from * (1.0 - x) * (1.0 - x);
    }

    double fr = f;
    if (v.scoop_semis != 0) {
      // The offset is in semitones and fades towards zero: -2 starts two semitones flat and slides
      // up.
      fr *= std::exp2(scoop / 12.0);
      scoop *= scoop_coef;
    }
    if (v.vibrato_cents > 0 && k > vib_delay) {
      const double ramp = std::min(1.0, static_cast<double>(k - vib_delay) / vib_ramp);
      fr *= 1.0 + vib_depth * ramp * sine(phv);
      phv = wrap01(phv + v.vibrato_hz / kRate);
    }

    const double dt = fr / kRate;
    double y;
    if (v.wave == Wave::Sine && v.fm_ratio > 0) {
      // The index is in radians while phases are in turns, hence the division.
      const double mod = idx * sine(phm) / (2.0 * kPi);
      y = sine(ph + mod);
      phm = wrap01(phm + dt * v.fm_ratio);
      idx *= fm_coef;
    } else {
      y = osc(v.wave, ph, dt);
    }
    if (v.detune_cents != 0) {
      // Averaging keeps the level of one oscillator. The second one has no FM, even in an FM
      // voice.
      y = 0.5 * (y + osc(v.wave, ph2, dt * detune));
      ph2 = wrap01(ph2 + dt * detune);
    }
    if (v.sub > 0) {
      y += v.sub * sine(phs);
      phs = wrap01(phs + dt * 0.5);
    }
    ph = wrap01(ph + dt);

    if (v.lowpass_hz > 0) {
      // The tangent is costly, so the cutoff follows the envelope only every 16 samples; k = 0
      // sets g before its first use. With lp_env at 2, a full envelope triples the cutoff.
      if ((k & 15) == 0) g = warp(v.lowpass_hz * (1.0 + v.lp_env * e));
      y = lp2.lp(lp1.lp(y, g), g);
    }
    // The division takes back part of the added level: with drive 1, an input of 1 becomes 0.984 /
    // 1.5, about 0.66.
    if (v.drive > 0) y = soft_sat(static_cast<float>(y * (1.0 + v.drive))) / (1.0 + 0.5 * v.drive);

    // The envelope comes after filter and drive, so the amount of saturation does not fade with
    // the note.
    out.put(static_cast<float>(y * e * gain));
  }
}

void noise(Track& tr, double start, const Noise& nz, double gain, Rng& rng) {
  const long n = std::max(1L, std::lround(nz.dur * kRate));
  const long att = std::max(1L, std::lround(nz.attack * kRate));
  // A short ramp to zero, because the decay may still be audible when dur ends.
  const long tail = std::min(n, std::lround(0.005 * kRate));
  const long i0 = std::lround(start * kRate);
  const double dcoef = std::exp(-1.0 / std::max(1.0, nz.decay * kRate));
  const double k = 1.0 / nz.q;
  // A constant ratio per sample, so f0 and f1 must both be positive.
  const double fstep = std::pow(nz.f1 / nz.f0, 1.0 / n);
  double fc = nz.f0, env = 1.0, ic1 = 0, ic2 = 0;
  double a1 = 0, a2 = 0, a3 = 0;
  auto out = tr.cursor(i0);
  for (long i = 0; i < n; ++i) {
    if ((i & 7) == 0) {
      const double g = warp(fc);
      a1 = 1.0 / (1.0 + g * (g + k));
      a2 = g * a1;
      a3 = g * a2;
    }
    // One draw per sample: changing a burst's length changes all later noise from the same Rng.
    const double x = rng.bipolar();
    const double v3 = x - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    // v1 is the band output and v2 the low one. Scaling v1 by k holds the band's peak at 1 for any
    // q, and the high output is what remains.
    double y = nz.mode == Noise::Low ? v2 : nz.mode == Noise::Band ? k * v1 : x - k * v1 - v2;

    double e;
    if (i < att) {
      e = static_cast<double>(i) / att;
    } else {
      env *= dcoef;
      e = env;
    }
    if (i >= n - tail) e *= static_cast<double>(n - i) / tail;
    out.put(static_cast<float>(y * e * gain));
    fc *= fstep;
  }
}

void strike(Track& tr, double start, double hz, const std::vector<Partial>& partials,
            double gain) {
  const long i0 = std::lround(start * kRate);
  const long att = std::lround(0.0015 * kRate);
  for (const auto& p : partials) {
    const double f = hz * p.ratio;
    // Partials this close to half the sample rate are dropped, as they could fold back as false
    // tones.
    if (f >= 0.45 * kRate) continue;
    // After seven time constants e^-7, under a thousandth, is left, and the tail ramp removes
    // that.
    const long n = std::lround(p.decay * 7.0 * kRate);
    const double coef = std::exp(-1.0 / (p.decay * kRate));
    const long tail = std::min(n, std::lround(0.01 * kRate));
    double a = p.level, ph = 0;
    // Each partial starts again at i0, so they sound together.
    auto out = tr.cursor(i0);
    for (long i = 0; i < n; ++i) {
      double e = a;
      if (i < att) e *= static_cast<double>(i) / att;
      if (i >= n - tail) e *= static_cast<double>(n - i) / tail;
      out.put(static_cast<float>(sine(ph) * e * gain));
      ph = wrap01(ph + f / kRate);
      a *= coef;
    }
  }
}

void kick(Track& tr, double start, double gain, double hz) {
  const long n = std::lround(0.42 * kRate);
  const long i0 = std::lround(start * kRate);
  const double pcoef = std::exp(-1.0 / (0.028 * kRate));
  const double acoef = std::exp(-1.0 / (0.14 * kRate));
  const long tail = std::lround(0.02 * kRate);
  // The pitch starts at 3.4 times hz, about 177 Hz for the default 52, and drops with a 28 ms time
  // constant.
  double sweep = 2.4, a = 1.0, ph = 0;
  auto out = tr.cursor(i0);
  for (long i = 0; i < n; ++i) {
    double e = a * std::min(1.0, i / (0.001 * kRate));
    // The length is three amplitude time constants, which leaves about 5 percent, enough to click
    // without this ramp.
    if (i >= n - tail) e *= static_cast<double>(n - i) / tail;
    out.put(static_cast<float>(sine(ph) * e * gain));
    ph = wrap01(ph + hz * (1.0 + sweep) / kRate);
    sweep *= pcoef;
    a *= acoef;
  }
}

void snare(Track& tr, double start, double gain, Rng& rng) {
  // A short falling tone gives the drum its body; the two noise bursts add the rattle and the
  // crisp top.
  play_hz(tr, start, 0.03, 185, Voice{.wave = Wave::Triangle, .env = {0.001, 0.04, 0, 0.04}},
          gain * 0.5, 160);
  noise(tr, start, {.dur = 0.2, .attack = 0.001, .decay = 0.06, .f0 = 3200, .f1 = 2400,
                    .q = 0.6}, gain * 0.9, rng);
  noise(tr, start, {.dur = 0.12, .attack = 0.001, .decay = 0.03, .f0 = 7500, .f1 = 7500,
                    .q = 0.7, .mode = Noise::High}, gain * 0.3, rng);
}

void clap(Track& tr, double start, double gain, Rng& rng) {
  // Three 12 ms bursts 11 ms apart sound like several hands, and the longer burst at 33 ms is the
  // room after them.
  for (int i = 0; i < 3; ++i)
    noise(tr, start + 0.011 * i, {.dur = 0.012, .attack = 0.0008, .decay = 0.006, .f0 = 1300,
                                  .f1 = 1300, .q = 1.4}, gain * 0.8, rng);
  noise(tr, start + 0.033, {.dur = 0.18, .attack = 0.001, .decay = 0.05, .f0 = 1200,
                            .f1 = 1000, .q = 1.2}, gain, rng);
}

void hat(Track& tr, double start, double gain, Rng& rng, bool open) {
  noise(tr, start, {.dur = open ? 0.3 : 0.06, .attack = 0.0005, .decay = open ? 0.1 : 0.018,
                    .f0 = 8000, .f1 = 8000, .q = 0.8, .mode = Noise::High}, gain, rng);
}

void shaker(Track& tr, double start, double gain, Rng& rng) {
  // The slow 18 ms attack makes a swish where the other noise drums strike at once.
  noise(tr, start, {.dur = 0.09, .attack = 0.018, .decay = 0.03, .f0 = 6200, .f1 = 6800,
                    .q = 1.1}, gain, rng);
}

void rim(Track& tr, double start, double gain) {
  // Uses no random numbers, so adding a rim stroke leaves later noise unchanged.
  strike(tr, start, 1650, {{1.0, 1.0, 0.012}, {1.58, 0.5, 0.008}, {2.4, 0.3, 0.005}}, gain);
}

void echo(Track& tr, double delay, double feedback, double mix, double damp_hz) {
  std::vector<float> line(static_cast<size_t>(std::max(1L, std::lround(delay * kRate))), 0.0f);
  size_t idx = 0;
  OnePole damp;
  const double g = warp(damp_hz);
  process(tr, [&](float x) {
    // Reading before writing makes the delay exactly the line's length. The first repeat is
    // undamped; each later one passes the filter again and is scaled by feedback, which must stay
    // below 1 to die away.
    const double d = line[idx];
    line[idx] = static_cast<float>(x + feedback * damp.lp(d, g));
    if (++idx == line.size()) idx = 0;
    return x + mix * d;
  });
}

void reverb(Track& tr, double room, double damp, double mix) {
  struct Comb {
    std::vector<float> b;
    size_t i = 0;
    double store = 0;
  };
  struct Allpass {
    std::vector<float> b;
    size_t i = 0;
  };
  // Delays in samples, about 25 to 37 ms at 44100 Hz. Their unequal lengths keep the echoes from
  // lining up into a pitch, and a different kRate would change the room.
  static constexpr int kComb[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static constexpr int kAll[] = {556, 441, 341, 225};
  std::vector<Comb> combs;
  std::vector<Allpass> alls;
  for (int n : kComb) combs.push_back({std::vector<float>(n, 0.0f)});
  for (int n : kAll) alls.push_back({std::vector<float>(n, 0.0f)});
  // Stays between 0.70 and 0.98, below 1, so the tail always decays; room 0.5 gives 0.84.
  const double fb = 0.7 + 0.28 * std::clamp(room, 0.0, 1.0);

  process(tr, [&](float x) {
    // Scaled down because eight resonating combs are summed.
    const double in = x * 0.015;
    double wet = 0;
    for (auto& c : combs) {
      const double y = c.b[c.i];
      // Low-passes the feedback, so high frequencies fade sooner as damp rises.
      c.store = y * (1.0 - damp) + c.store * damp;
      c.b[c.i] = static_cast<float>(in + c.store * fb);
      if (++c.i == c.b.size()) c.i = 0;
      wet += y;
    }
    // In series, these multiply the echoes and blur the combs' regular pattern.
    for (auto& a : alls) {
      const double b = a.b[a.i];
      a.b[a.i] = static_cast<float>(wet + b * 0.5);
      if (++a.i == a.b.size()) a.i = 0;
      wet = b - wet;
    }
    return x + mix * wet;
  });
}

void highpass(Track& tr, double hz) {
  OnePole p;
  const double g = warp(hz);
  process(tr, [&](float x) { return x - p.lp(x, g); });
}

void lowpass(Track& tr, double hz) {
  OnePole a, b;
  const double g = warp(hz);
  process(tr, [&](float x) { return b.lp(a.lp(x, g), g); });
}

std::vector<int16_t> finish(Track& tr, double rms_db, double ceiling) {
  highpass(tr, 22.0);
  lowpass(tr, 13000.0);  // takes the glassy edge off bright FM sidebands
  auto& s = tr.data();
  double sum = 0, peak = 0;
  for (float x : s) {
    sum += static_cast<double>(x) * x;
    peak = std::max(peak, static_cast<double>(std::fabs(x)));
  }
  std::vector<int16_t> out(s.size(), 0);
  // Silence returns here, before the divisions by rms and peak.
  if (peak <= 0) return out;
  const double rms = std::sqrt(sum / s.size());
  // Loudness first, but never push peaks more than a little into the limiter.
  const double gain = std::min(std::pow(10.0, rms_db / 20.0) / rms, 1.5 * ceiling / peak);
  // Samples below the knee pass unchanged. With ceiling 0.89 the knee is 0.605, and the highest
  // peak the gain permits, 1.335, comes out near 0.887.
  const double knee = 0.68 * ceiling;
  const long n = static_cast<long>(s.size());
  // Limited to a quarter of the clip each, so the fades cannot overlap; for tiny clips they are
  // zero and neither division runs.
  const long fade_in = std::min(n / 4, std::lround(0.002 * kRate));
  const long fade_out = std::min(n / 4, std::lround(0.025 * kRate));
  for (long i = 0; i < n; ++i) {
    double x = s[i] * gain;
    const double ax = std::fabs(x);
    if (ax > knee) x = std::copysign(knee + (ceiling - knee) * std::tanh((ax - knee) / (ceiling - knee)), x);
    // Fading a loop would leave a dip at its seam.
    if (!tr.loop()) {
      if (i < fade_in) x *= 0.5 - 0.5 * std::cos(kPi * i / fade_in);
      // Counting from n - 1 makes the final sample exactly zero.
      if (i >= n - fade_out) x *= 0.5 - 0.5 * std::cos(kPi * (n - 1 - i) / fade_out);
    }
    out[i] = static_cast<int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767.0));
  }
  return out;
}

}  // namespace soundgen
