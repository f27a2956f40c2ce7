/*
 * Turns game events into music and sound effects, subject to the switches in the save record. Each
 * track goes through play_music, which remembers the clip and its loop flag so that On_music can
 * bring the same track back after an ad.
 */
#include "shell/music_manager.h"

#include "core/save.h"
#include "platform/clips.h"

namespace shell {

Music_manager::Music_manager(core::Context& ctx) : ctx_(ctx) {
  for (int i = 0; i < kEffectSources; ++i) audio_effect[static_cast<std::size_t>(i)] = i;
  for (int n = 0; n < kClips; ++n) clip[static_cast<std::size_t>(n)] = ctx.pf.audio.load_clip(n);
  auto& ev = ctx.ev;
  ev.sound_event.subscribe([this](int n) { Effect_music(n); });
  ev.check_music_event.subscribe([this] { Check_music(); });
  ev.close_game_panel_event.subscribe([this] { Menu_music(); });
  ev.end_full_game_event.subscribe([this](int n) { Game_music(n); });
  ev.startGame_event.subscribe([this] { StartGame(); });
  ev.open_ads_event.subscribe([this] { Off_music(); });
  ev.close_ads_event.subscribe([this] { On_music(); });
}

void Music_manager::Effect_music(int n) {
  if (!ctx_.save.save.sound) return;
  if (n < 0 || n >= kClips) return;  // a catalogue row may name a clip we do not have
  auto& audio = ctx_.pf.audio;
  // The first idle source takes the effect; with all ten busy the new effect is dropped and none
  // is cut off.
  for (int source : audio_effect) {
    if (!audio.effect_playing(source)) {
      audio.play_effect(source, n);
      return;
    }
  }
}

void Music_manager::Check_music() {
  if (!ctx_.save.save.music) {
    ctx_.pf.audio.stop_music();
    return;
  }
  // A track that is already playing is left alone, so a repeated check does not restart it.
  if (!ctx_.pf.audio.music_playing()) Menu_music();
}

void Music_manager::Menu_music() {
  if (!ctx_.save.save.music) return;
  play_music(ctx_.pf.random.range(kMenuMusicFirst, kMenuMusicLast + 1), true);
}

void Music_manager::Game_music(int) {
  if (!ctx_.save.save.music) return;
  play_music(kGameEndMusic, false);
}

void Music_manager::StartGame() {
  Effect_music(platform::clip::Start_game);
  Check_music();
}

void Music_manager::Off_music() { ctx_.pf.audio.set_enabled(false); }

void Music_manager::On_music() {
  ctx_.pf.audio.set_enabled(true);
  if (!ctx_.save.save.music) return;
  // With no track so far (-1) a menu clip is drawn. Otherwise the last one is played again with
  // its own loop flag, so the game-end music stays unlooped.
  if (music_clip_ < 0)
    Menu_music();
  else
    play_music(music_clip_, music_loop_);
}

void Music_manager::play_music(int c, bool loop) {
  music_clip_ = c;
  music_loop_ = loop;
  ctx_.pf.audio.play_music(c, loop);
}

}  // namespace shell
