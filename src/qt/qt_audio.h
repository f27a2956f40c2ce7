#pragma once
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/audio.h"
#include "platform/debug_log.h"

class QQmlComponent;
class QQmlEngine;

namespace qtfront {

// Sound output over Qt Multimedia: clips are WAV files "Music_<n>.wav" in one folder. The players
// are made on the first sound, not at start, so that the first frame does not wait for the audio
// system. They are the multimedia module's QML sound effects, made through the window's QML engine:
// the program does not link the multimedia library, whose libraries and codecs would otherwise be
// loaded before the first frame. A missing clip, or no engine, stays silent.
class QtAudio final : public QObject, public platform::Audio {
  Q_OBJECT
 public:
  QtAudio(std::filesystem::path clips_dir, platform::DebugLog& log, bool silent,
          std::function<QQmlEngine*()> engine = {}, QObject* parent = nullptr);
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
  QObject* player(QPointer<QObject>& slot);
  QUrl url(int clip) const;
  bool busy(const QObject* fx) const;

  std::filesystem::path dir_;
  platform::DebugLog& log_;
  bool silent_;
  std::function<QQmlEngine*()> engine_;
  bool enabled_ = true;
  bool dir_reported_ = false;
  bool output_checked_ = false;
  std::vector<QUrl> clips_ = std::vector<QUrl>(kClips);
  // Owned by the engine (deleted with it), else by this.
  QPointer<QQmlComponent> maker_;
  std::array<QPointer<QObject>, kEffectSources> effects_;
  QPointer<QObject> music_;
};

}  // namespace qtfront
