// The sound generator writes a complete, clean and deterministic set of clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "clips.h"

namespace {

namespace fs = std::filesystem;

// Read back independently of the writer: walk the RIFF chunks instead of assuming offsets.
struct Wav {
  // Stays false until a data chunk has been read; for a file rejected before that, `problem` says
  // why.
  bool ok = false;
  std::string problem;
  int rate = 0;
  std::vector<int16_t> s;
  // The samples are mono, so their number over the rate is the length: 44100 samples at 22050 Hz
  // last 2 s. A file whose rate was never read gives 0 instead of a division by zero.
  double seconds() const { return rate ? static_cast<double>(s.size()) / rate : 0; }
};

// Reads a little-endian number of up to four bytes, starting from the highest: 44 AC becomes
// 0xAC44, which is 44100. The caller must have checked that the bytes are there.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

Wav read_wav(const fs::path& path) {
  Wav w;
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), {});
  auto tag = [&](size_t at) { return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4); };
  // 44 bytes are the 12-byte RIFF header, a 24-byte fmt chunk and the 8-byte data header. The size
  // is tested first, so the tags are read only when present; a file that could not be opened is
  // empty and ends here too.
  if (b.size() < 44 || tag(0) != "RIFF" || tag(8) != "WAVE") return w.problem = "not RIFF/WAVE", w;
  // The RIFF size leaves out the first eight bytes, so a 44-byte file states 36.
  if (le(b, 4, 4) + 8 != b.size()) return w.problem = "RIFF size does not match the file", w;
  bool fmt = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id = tag(at);
    const uint32_t size = le(b, at + 4, 4);
    // Checked before the body is touched, so the reads below stay inside the buffer.
    if (at + 8 + size > b.size()) return w.problem = "chunk " + id + " runs past the end", w;
    if (id == "fmt ") {
      // A size of at least 16 comes first because the fields read here and below lie in those 16
      // bytes: format 1 (PCM), one channel, 16 bits.
      if (size < 16 || le(b, at + 8, 2) != 1 || le(b, at + 10, 2) != 1 || le(b, at + 22, 2) != 16)
        return w.problem = "not 16-bit PCM mono", w;
      w.rate = static_cast<int>(le(b, at + 12, 4));
      if (le(b, at + 16, 4) != static_cast<uint32_t>(w.rate) * 2 || le(b, at + 20, 2) != 2)
        return w.problem = "byte rate or block align wrong", w;
      fmt = true;
    } else if (id == "data") {
      if (!fmt) return w.problem = "data before fmt", w;
      if (size % 2) return w.problem = "odd data size", w;
      for (size_t i = 0; i < size; i += 2)
        w.s.push_back(static_cast<int16_t>(le(b, at + 8 + i, 2)));
      w.ok = true;
    }
    // A chunk of odd size is followed by a padding byte its size does not count: a size of 3 moves
    // on by 12.
    at += 8 + size + (size & 1);
  }
  if (!w.ok && w.problem.empty()) w.problem = "no data chunk";
  return w;
}

// Loudness of the samples from `from` up to but not including `to`, where 1.0 is full scale: a
// constant 16384 gives 0.5. An empty range gives 0.
double rms(const std::vector<int16_t>& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / std::max<size_t>(1, to - from)) / 32768.0;
}

bool is_loop(int n) { return n == 3 || (n >= 18 && n <= 24); }
bool is_hero(int n) { return n >= 31; }

// The whole set is generated once and shared by the tests of this suite, which only read it. The
// process id in the folder name keeps parallel runs apart.
class SoundSet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = fs::temp_directory_path() / ("chestbound_sounds_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    std::ostringstream out, err;
    const std::vector<std::string> args = {dir_.string()};
    // The exit code is kept and asserted in the first test, while each clip is read back whatever
    // it was, so a missing file shows up as a Wav with a problem.
    exit_ = soundgen::run(args, out, err);
    for (int n = 0; n < soundgen::kClipCount; ++n)
      wavs_[n] = read_wav(dir_ / ("Music_" + std::to_string(n) + ".wav"));
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  static inline fs::path dir_;
  static inline int exit_ = -1;
  static inline std::map<int, Wav> wavs_;
};

TEST_F(SoundSet, WritesEveryClipAsPcmWav) {
  ASSERT_EQ(exit_, 0);
  for (int n = 0; n < soundgen::kClipCount; ++n) {
    const Wav& w = wavs_[n];
    EXPECT_TRUE(w.ok) << "clip " << n << ": " << w.problem;
    EXPECT_TRUE(w.rate == 44100 || w.rate == 22050) << "clip " << n;
  }
  // Nothing half-written is left beside the clips.
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir_)) {
    ++files;
    EXPECT_EQ(e.path().extension(), ".wav") << e.path();
  }
  EXPECT_EQ(files, soundgen::kClipCount);
}

TEST_F(SoundSet, EveryClipIsAudibleAndNeverClips) {
  for (const auto& [n, w] : wavs_) {
    ASSERT_FALSE(w.s.empty()) << "clip " << n;
    int peak = 0;
    for (int16_t v : w.s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 3000) << "clip " << n << " is nearly silent";
    EXPECT_LT(peak, 32000) << "clip " << n << " reaches full scale";
    // A single loud sample would satisfy the peak check; the average over the whole clip would not
    // be fooled by it.
    EXPECT_GT(rms(w.s, 0, w.s.size()), 0.02) << "clip " << n;
  }
}

TEST_F(SoundSet, LengthsFitWhatEachClipIsFor) {
  for (const auto& [n, w] : wavs_) {
    const auto [lo, hi] = is_loop(n) ? std::pair{8.0, 20.0}
                          : is_hero(n) ? std::pair{1.5, 3.0}
                                       : std::pair{0.1, 1.5};
    // The margin covers floating-point rounding only: one sample at 44100 Hz already lasts about
    // 23 microseconds.
    EXPECT_GE(w.seconds(), lo - 1e-6) << "clip " << n;
    EXPECT_LE(w.seconds(), hi + 1e-6) << "clip " << n;
  }
}

TEST_F(SoundSet, OneShotsStartAndEndAtRest) {
  for (const auto& [n, w] : wavs_) {
    if (is_loop(n) || w.s.empty()) continue;
    EXPECT_LT(std::abs(w.s.front()), 100) << "click at the start of clip " << n;
    EXPECT_LT(std::abs(w.s.back()), 100) << "click at the end of clip " << n;
  }
}

// A loop must neither jump nor fade at its seam: the step from the last sample to the
// first is an ordinary step, and the music is as present at the seam as elsewhere.
TEST_F(SoundSet, LoopsRunStraightIntoTheirStart) {
  for (const auto& [n, w] : wavs_) {
    // Shorter loops are left to the length test; the windows below need enough samples on both
    // sides of the seam.
    if (!is_loop(n) || w.s.size() < 44100) continue;
    std::vector<int> steps;
    for (size_t i = 1; i < w.s.size(); ++i) steps.push_back(std::abs(w.s[i] - w.s[i - 1]));
    // Finds the 99th percentile without a full sort, so the largest hundredth of the steps cannot
    // raise the limit the seam is held to.
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100),
                     steps.end());
    const int usual = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(w.s.front() - w.s.back()), usual) << "seam jump in clip " << n;

    // Not faded to rest at the seam either: a few milliseconds each side still carry sound.
    const size_t edge = static_cast<size_t>(w.rate / 500);
    int head = 0, tail = 0;
    for (size_t i = 0; i < edge; ++i) {
      head = std::max(head, std::abs(static_cast<int>(w.s[i])));
      tail = std::max(tail, std::abs(static_cast<int>(w.s[w.s.size() - 1 - i])));
    }
    EXPECT_GT(head, 250) << "clip " << n << " starts from silence";
    EXPECT_GT(tail, 250) << "clip " << n << " ends in silence";

    // A quarter of a second at each end must reach 30% of the loop's overall loudness, which a
    // slow fade would miss even if the samples at the seam passed.
    const size_t quarter = static_cast<size_t>(w.rate / 4);
    const double whole = rms(w.s, 0, w.s.size());
    EXPECT_GT(rms(w.s, 0, quarter), 0.3 * whole) << "clip " << n << " fades in";
    EXPECT_GT(rms(w.s, w.s.size() - quarter, w.s.size()), 0.3 * whole) << "clip " << n << " fades out";
  }
}

// Catches one recipe reused for several clips: no two hero jingles or menu tunes may be
// the same sound, even at another loudness.
TEST_F(SoundSet, HeroJinglesAndMenuTunesAreAllDifferent) {
  std::vector<int> ids;
  for (int n = 18; n <= 24; ++n) ids.push_back(n);
  for (int n = soundgen::kFirstHeroClip; n < soundgen::kClipCount; ++n) ids.push_back(n);
  for (size_t i = 0; i < ids.size(); ++i)
    for (size_t j = i + 1; j < ids.size(); ++j) {
      const auto& a = wavs_[ids[i]].s;
      const auto& b = wavs_[ids[j]].s;
      const size_t len = std::min(a.size(), b.size());
      double ab = 0, aa = 0, bb = 0;
      // Every second sample is enough to compare two clips and halves the work over all pairs.
      for (size_t k = 0; k < len; k += 2) {
        ab += static_cast<double>(a[k]) * b[k];
        aa += static_cast<double>(a[k]) * a[k];
        bb += static_cast<double>(b[k]) * b[k];
      }
      // This ratio ignores loudness: for a copy at half volume ab is aa/2 and bb is aa/4, which
      // gives 1. The absolute value catches an inverted copy as well, and the added 1 keeps two
      // silent clips from dividing by zero.
      EXPECT_LT(std::fabs(ab) / std::sqrt(aa * bb + 1), 0.8)
          << "clips " << ids[i] << " and " << ids[j] << " sound alike";
    }
}

TEST_F(SoundSet, TheSameToolWritesTheSameSamples) {
  // A sample from each length group: 2 and 5 are short one-shots, 19 is a loop, 31 and 124 are
  // hero clips.
  for (int n : {2, 5, 19, 31, 124}) {
    const soundgen::Clip again = soundgen::render_clip(n);
    // One side is rendered in memory and the other was read from disk, so this also shows that
    // writing the file changed no sample.
    EXPECT_EQ(again.samples, wavs_[n].s) << "clip " << n;
  }
}

TEST(SoundgenCommandLine, RefusesBadArgumentsWithAClearMessage) {
  std::ostringstream out, err;
  EXPECT_EQ(soundgen::run(std::vector<std::string>{}, out, err), 2);
  EXPECT_NE(err.str().find("usage: chestbound_soundgen OUTPUT_DIR"), std::string::npos);

  // An ordinary file stands where the output folder should go, which gives exit code 1, unlike the
  // 2 for a missing argument.
  const fs::path file = fs::temp_directory_path() / ("chestbound_not_a_dir_" + std::to_string(::getpid()));
  std::ofstream(file) << "x";
  // Emptied so that the next check sees only the message of the next run.
  err.str("");
  EXPECT_EQ(soundgen::run(std::vector<std::string>{file.string()}, out, err), 1);
  EXPECT_NE(err.str().find("cannot use"), std::string::npos) << err.str();
  fs::remove(file);

  err.str("");
  EXPECT_EQ(soundgen::run(std::vector<std::string>{"--help"}, out, err), 0);
  EXPECT_TRUE(err.str().empty());
}

}  // namespace
