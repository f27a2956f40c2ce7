/*
 * Turns a clip number into samples and, for the command line, writes the whole numbered set as WAV
 * files. run checks its arguments and calls write_all, which renders, encodes and saves one clip
 * at a time through render_clip. The first failure stops the loop and travels back as text in
 * error, leaving files already written in place.
 */
#include "clips.h"

#include <ostream>
#include <system_error>

#include "wav.h"

namespace soundgen {

Clip render_clip(int n) {
  if (n < 0 || n >= kClipCount) return {};
  if (n >= kFirstHeroClip) {
    // Even offsets are wins and odd ones losses: clip 34 gives k = 3, so hero 1's loss.
    const int k = n - kFirstHeroClip;
    return render_hero(k / 2, k % 2 == 0);
  }
  if (n == 3 || (n >= 18 && n <= 24)) return render_music(n);
  return render_effect(n);
}

bool write_all(const std::filesystem::path& dir, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) {
    error = "cannot use " + dir.string() + " as the output directory" +
            (ec ? ": " + ec.message() : std::string());
    return false;
  }
  for (int n = 0; n < kClipCount; ++n) {
    const Clip c = render_clip(n);
    // render_effect returns an empty Clip for a number without a recipe.
    if (c.samples.empty()) {
      error = "no recipe for clip " + std::to_string(n);
      return false;
    }
    const auto path = dir / ("Music_" + std::to_string(n) + ".wav");
    if (!write_file(path, encode_wav(c.samples, c.rate), error)) return false;
  }
  return true;
}

int run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1 || args[0].empty() || args[0] == "--help" || args[0] == "-h") {
    (args.size() == 1 && (args[0] == "--help" || args[0] == "-h") ? out : err)
        << "usage: chestbound_soundgen OUTPUT_DIR\n"
           "Writes the game's sound clips Music_0.wav to Music_"
        << kClipCount - 1 << ".wav into OUTPUT_DIR.\n";
    return args.size() == 1 && (args[0] == "--help" || args[0] == "-h") ? 0 : 2;
  }
  std::string error;
  if (!write_all(args[0], error)) {
    err << "chestbound_soundgen: " << error << "\n";
    return 1;
  }
  out << "wrote " << kClipCount << " clips to " << args[0] << "\n";
  return 0;
}

}  // namespace soundgen
