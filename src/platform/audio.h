#pragma once
#include <string>

#include "platform/clips.h"

namespace platform {

// The sound output: one music source and ten effect sources that play loaded clips by number.
class Audio {
 public:
  static constexpr int kEffectSources = 10;
  static constexpr int kClips = clip::Count;
  virtual ~Audio() = default;
  // Loads clip n ("Music/Music_" + n); false when it cannot be loaded (the clip then stays silent).
  virtual bool load_clip(int n) = 0;
  // Effect source i (0 to 9).
  virtual bool effect_playing(int source) const = 0;
  virtual void play_effect(int source, int clip) = 0;
  virtual bool music_playing() const = 0;
  virtual void play_music(int clip, bool loop) = 0;
  virtual void stop_music() = 0;
  // An advertisement covers the game: all sources fall silent while disabled.
  virtual void set_enabled(bool enabled) = 0;
};

// Plays nothing, remembers what it was asked; for tests and the headless runner.
class NullAudio final : public Audio {
 public:
  bool load_clip(int) override { return true; }
  bool effect_playing(int source) const override { return busy[source]; }
  void play_effect(int source, int clip) override {
    busy[source] = hold_effects;
    last_effect = clip;
    ++effects_played;
  }
  bool music_playing() const override { return music_on; }
  void play_music(int clip, bool loop) override {
    music_clip = clip;
    music_loop = loop;
    music_on = enabled;
  }
  void stop_music() override { music_on = false; }
  void set_enabled(bool e) override { enabled = e; }

  bool hold_effects = false;  // effects keep their source busy (to test dropping)
  bool busy[kEffectSources] = {};
  int last_effect = -1;
  int effects_played = 0;
  int music_clip = -1;
  bool music_loop = false;
  bool music_on = false;
  bool enabled = true;
};

}  // namespace platform
