#pragma once
// The game's 125 sound clips, Music_0.wav to Music_124.wav.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace soundgen {

inline constexpr int kClipCount = 125;
inline constexpr int kFirstHeroClip = 31;  // hero i: win 31 + 2i, loss 32 + 2i
inline constexpr int kHeroCount = 47;

struct Clip {
  std::vector<int16_t> samples;
  int rate = 0;
  bool loop = false;  // meant to repeat: its end runs straight into its start
};

// Renders clip n (0 to 124). Pure: the same n always gives the same samples.
Clip render_clip(int n);

// The individual families, also used by render_clip.
Clip render_effect(int n);
Clip render_music(int n);  // 3 and 18 to 24
Clip render_hero(int hero, bool win);

// Writes every clip into `dir` (created when missing). False with `error` set on failure.
bool write_all(const std::filesystem::path& dir, std::string& error);

// The command line: `chestbound_soundgen OUTPUT_DIR`. Returns the process exit code.
int run(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace soundgen
