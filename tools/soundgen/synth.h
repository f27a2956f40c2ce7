#pragma once
// Small synthesis kit for the sound generator: everything is computed with our own
// generators and tables so the same binary always writes the same bytes.
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 44100;

// splitmix64: the standard library's distributions differ between vendors, this does not.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed) {}
  uint64_t next();
  double uniform();  // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  int pick(int n);  // [0, n)
  double bipolar() { return 2.0 * uniform() - 1.0; }

 private:
  uint64_t s_;
};

// A mono mix bus. A looping track wraps writes past its end back to its start, so the
// tails of the last notes ring on into the first bar and the loop point has no seam.
class Track {
 public:
  Track(double seconds, bool loop);
  long size() const { return static_cast<long>(s_.size()); }
  bool loop() const { return loop_; }
  double seconds() const { return static_cast<double>(s_.size()) / kRate; }
  // Sequential writer from `index` on, wrapping like add() without a division per sample.
  class Cursor {
   public:
    void put(float v) {
      if (pos_ >= 0 && pos_ < n_) s_[pos_] += v;
      if (++pos_ == n_ && loop_) pos_ = 0;
    }

   private:
    friend class Track;
    Cursor(std::vector<float>& s, long pos, bool loop)
        : s_(s.data()), n_(static_cast<long>(s.size())), pos_(pos), loop_(loop) {
      if (loop_) {
        pos_ %= n_;
        if (pos_ < 0) pos_ += n_;
      }
    }
    float* s_;
    long n_, pos_;
    bool loop_;
  };
  Cursor cursor(long index) { return Cursor(s_, index, loop_); }

  std::vector<float>& data() { return s_; }
  const std::vector<float>& data() const { return s_; }

 private:
  std::vector<float> s_;
  bool loop_;
};

double midi_hz(double midi);
struct SineTable {
  static constexpr int N = 4096;
  std::array<float, N + 1> v{};
  SineTable();
};
extern const SineTable kSineTable;

// Phase in turns; a table with linear interpolation is plenty for 16-bit output.
inline float sine(double phase) {
  const double p = (phase - std::floor(phase)) * SineTable::N;
  const int i = static_cast<int>(p);
  const float f = static_cast<float>(p - i);
  return kSineTable.v[i] + (kSineTable.v[i + 1] - kSineTable.v[i]) * f;
}
float soft_sat(float x);       // smooth saturation, |result| < 1

enum class Wave { Sine, Triangle, Square, Saw, Pulse };

struct Adsr {
  double a = 0.005, d = 0.15, s = 0.6, r = 0.1;
};

// One playable instrument. Fields left at zero are off.
struct Voice {
  Wave wave = Wave::Sine;
  Adsr env;
  double fm_ratio = 0;      // modulator / carrier frequency
  double fm_index = 0;      // peak modulation index
  double fm_decay = 0;      // seconds for the index to fall by e; 0 keeps it steady
  double detune_cents = 0;  // a second oscillator this far above, mixed in equally
  double vibrato_hz = 0, vibrato_cents = 0, vibrato_delay = 0.15;
  double scoop_semis = 0, scoop_time = 0.03;  // starts off-pitch and slides onto the note
  double lowpass_hz = 0;    // two-pole low-pass
  double lp_env = 0;        // cutoff rises by this factor with the envelope level
  double sub = 0;           // sine one octave below
  double drive = 0;         // soft shaping
};

// Plays a note at `start` seconds for `dur` seconds of gate (release follows).
void play(Track& tr, double start, double dur, double midi, const Voice& v, double gain);
// Same at a frequency, optionally gliding to `hz_end` over the gate.
void play_hz(Track& tr, double start, double dur, double hz, const Voice& v, double gain,
             double hz_end = 0);

// Filtered noise burst whose band-pass centre moves from f0 to f1 (exponentially).
struct Noise {
  double dur = 0.1;
  double attack = 0.002;
  double decay = 0.05;     // exponential time constant after the attack
  double f0 = 2000, f1 = 2000;
  double q = 1.0;
  enum Mode { Low, Band, High } mode = Band;
};
void noise(Track& tr, double start, const Noise& n, double gain, Rng& rng);

// Inharmonic struck metal or glass: partials as (ratio, relative level), each decaying.
struct Partial {
  double ratio, level, decay;
};
void strike(Track& tr, double start, double hz, const std::vector<Partial>& partials,
            double gain);

// Drum kit.
void kick(Track& tr, double start, double gain, double hz = 52);
void snare(Track& tr, double start, double gain, Rng& rng);
void clap(Track& tr, double start, double gain, Rng& rng);
void hat(Track& tr, double start, double gain, Rng& rng, bool open = false);
void shaker(Track& tr, double start, double gain, Rng& rng);
void rim(Track& tr, double start, double gain);

// Whole-track effects. On a looping track they run through the material twice and keep the
// second pass, so the tail of the end is already present at the start.
void echo(Track& tr, double delay, double feedback, double mix, double damp_hz = 3500);
void reverb(Track& tr, double room, double damp, double mix);
void highpass(Track& tr, double hz);
void lowpass(Track& tr, double hz);

// Level, limiter and fades; returns 16-bit samples. `rms_db` is the loudness aimed at,
// peaks are held softly below `ceiling` of full scale.
std::vector<int16_t> finish(Track& tr, double rms_db, double ceiling = 0.89);

}  // namespace soundgen
