#pragma once
#include <array>

#include "core/context.h"
#include "platform/clips.h"

namespace shell {

// Music and sound effects over the platform's audio: one music source, ten effect sources, clips
// 0 to 124. Both switches of the save record are checked each time something would play.
class Music_manager {
 public:
  static constexpr int kMusicSource = 10;  // the music source follows the ten effect sources
  static constexpr int kEffectSources = 10;
  static constexpr int kClips = platform::clip::Count;
  static constexpr int kMenuMusicFirst = platform::clip::Menu_music_first;
  static constexpr int kMenuMusicLast = platform::clip::Menu_music_last;
  static constexpr int kGameEndMusic = platform::clip::Play_end_music;

  explicit Music_manager(core::Context& ctx);

  int main = kMusicSource;
  std::array<int, kEffectSources> audio_effect{};
  std::array<bool, kClips> clip{};  // loaded clips

  void Effect_music(int n);
  void Check_music();
  void Menu_music();
  void Game_music(int n);
  void StartGame();
  void Off_music();
  void On_music();

  // The clip last put on the music source (-1: none yet).
  int music_clip() const { return music_clip_; }

 private:
  void play_music(int clip, bool loop);
  core::Context& ctx_;
  int music_clip_ = -1;
  bool music_loop_ = true;
};

}  // namespace shell
