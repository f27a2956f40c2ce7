#include "qt/qt_audio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include <string>

namespace qtfront {

QtAudio::QtAudio(std::filesystem::path clips_dir, platform::DebugLog& log, bool silent, QObject* parent)
    : QObject(parent), dir_(std::move(clips_dir)), log_(log), silent_(silent) {}

QtAudio::~QtAudio() = default;

bool QtAudio::load_clip(int n) {
  if (n < 0 || n >= kClips) return false;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir_, ec)) {
    if (!dir_reported_) log_.log("Sound: no clip folder " + dir_.string() + "; the game plays silent");
    dir_reported_ = true;
    return false;
  }
  const auto path = dir_ / ("Music_" + std::to_string(n) + ".wav");
  if (!std::filesystem::is_regular_file(path, ec)) {
    log_.log("Sound: missing " + path.string());
    return false;
  }
  clips_[n] = QUrl::fromLocalFile(QString::fromStdString(path.string()));
  return true;
}

QUrl QtAudio::url(int clip) const { return clip >= 0 && clip < kClips ? clips_[clip] : QUrl(); }

QSoundEffect* QtAudio::player(std::unique_ptr<QSoundEffect>& slot) {
  if (!slot) slot = std::make_unique<QSoundEffect>();
  return slot.get();
}

bool QtAudio::busy(const QSoundEffect* fx) const {
  // A clip still loading counts as playing: it starts as soon as it is loaded.
  return fx && (fx->isPlaying() || (fx->status() == QSoundEffect::Loading && !fx->source().isEmpty()));
}

bool QtAudio::effect_playing(int source) const {
  if (source < 0 || source >= kEffectSources) return false;
  return busy(effects_[source].get());
}

bool QtAudio::can_play() {
  if (silent_) return false;
  if (!output_checked_) {
    // Asked once, at the first sound: the device list is slow to come on some systems.
    output_checked_ = true;
    if (QMediaDevices::defaultAudioOutput().isNull()) {
      log_.log("Sound: no audio output; the game plays silent");
      silent_ = true;
    }
  }
  return !silent_;
}

void QtAudio::play_effect(int source, int clip) {
  if (source < 0 || source >= kEffectSources || !enabled_ || !can_play()) return;
  const QUrl u = url(clip);
  if (u.isEmpty()) return;
  QSoundEffect* fx = player(effects_[source]);
  if (fx->source() != u) fx->setSource(u);
  fx->setLoopCount(1);
  fx->play();
}

bool QtAudio::music_playing() const { return busy(music_.get()); }

void QtAudio::play_music(int clip, bool loop) {
  if (!enabled_ || !can_play()) return;
  const QUrl u = url(clip);
  if (u.isEmpty()) return;
  QSoundEffect* m = player(music_);
  m->stop();
  if (m->source() != u) m->setSource(u);
  m->setLoopCount(loop ? QSoundEffect::Infinite : 1);
  m->setVolume(0.6f);
  m->play();
}

void QtAudio::stop_music() {
  if (music_) music_->stop();
}

void QtAudio::set_enabled(bool enabled) {
  enabled_ = enabled;
  if (enabled) return;
  for (auto& fx : effects_)
    if (fx) fx->stop();
  stop_music();
}

}  // namespace qtfront
