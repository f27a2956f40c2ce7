#pragma once
#include <QObject>
#include <QUrl>

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio.h"
#include "platform/debug_log.h"

class QSoundEffect;

namespace qtfront {

// Sound output over Qt Multimedia: clips are WAV files "Music_<n>.wav" in one folder. The players
// are made on the first sound, not at start, so that the first frame does not wait for the audio
// system. A missing clip stays silent.
class QtAudio final : public QObject, public platform::Audio {
  Q_OBJECT
 public:
  QtAudio(std::filesystem::path clips_dir, platform::DebugLog& log, bool silent, QObject* parent = nullptr);
  ~QtAudio() override;

  bool load_clip(int n) override;
  bool effect_playing(int source) const override;
  void play_effect(int source, int clip) override;
  bool music_playing() const override;
  void play_music(int clip, bool loop) override;
  void stop_music() override;
  void set_enabled(bool enabled) override;

 private:
  bool can_play();
  QSoundEffect* player(std::unique_ptr<QSoundEffect>& slot);
  QUrl url(int clip) const;
  bool busy(const QSoundEffect* fx) const;

  std::filesystem::path dir_;
  platform::DebugLog& log_;
  bool silent_;
  bool enabled_ = true;
  bool dir_reported_ = false;
  bool output_checked_ = false;
  std::vector<QUrl> clips_ = std::vector<QUrl>(kClips);
  std::array<std::unique_ptr<QSoundEffect>, kEffectSources> effects_;
  std::unique_ptr<QSoundEffect> music_;
};

}  // namespace qtfront
