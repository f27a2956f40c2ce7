/*
 * Plays the game's clips through QML SoundEffect objects, made on demand and driven by property
 * and method names. load_clip() only checks a file and records its URL; play_effect() and
 * play_music() test the switch, the output and the clip before they take a player. Each effect
 * source has a player of its own and music has one more. silent_ is never cleared here, so once no
 * output is found or no player can be made, the object stays silent.
 */
#include "qt/qt_audio.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariant>

#include <memory>
#include <string>

namespace qtfront {
namespace {

// Of the sound effect's status and loop count.
constexpr int kLoading = 1;
constexpr int kInfinite = -2;

// Whether the system has a default audio output: the device's id is empty when it has none.
bool has_output(QQmlEngine& engine) {
  // A small QML object is asked for the device, whose id is then read through the meta-object, so
  // no multimedia type is needed in C++. If the object cannot be created, the answer is false.
  QQmlComponent c(&engine);
  c.setData("import QtMultimedia\nMediaDevices {}\n", QUrl());
  std::unique_ptr<QObject> devices(c.create());
  if (!devices) return false;
  const QVariant out = devices->property("defaultAudioOutput");
  const QMetaObject* mo = out.metaType().metaObject();
  const int id = mo ? mo->indexOfProperty("id") : -1;
  return id >= 0 && !mo->property(id).readOnGadget(out.constData()).toByteArray().isEmpty();
}

}  // namespace

QtAudio::QtAudio(std::filesystem::path clips_dir, platform::DebugLog& log, bool silent,
                 std::function<QQmlEngine*()> engine, QObject* parent)
    : QObject(parent), dir_(std::move(clips_dir)), log_(log), silent_(silent), engine_(std::move(engine)) {}

// The engine is the parent of the players and of their component. If it went first, the QPointers
// are null and these deletes do nothing; if not, the objects go here.
QtAudio::~QtAudio() {
  for (auto& fx : effects_) delete fx.data();
  delete music_.data();
  delete maker_.data();
}

bool QtAudio::load_clip(int n) {
  if (n < 0 || n >= kClips) return false;
  // With an error code the file checks return false on a failure instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_directory(dir_, ec)) {
    // The missing folder is logged once for all clips, a missing file at each attempt. Clip 3, for
    // example, is looked for as Music_3.wav.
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

// A number out of range and a clip that was not loaded both give an empty URL, on which the play
// methods return without a sound.
QUrl QtAudio::url(int clip) const { return clip >= 0 && clip < kClips ? clips_[clip] : QUrl(); }

QObject* QtAudio::player(QPointer<QObject>& slot) {
  // The slot turns null when the engine deletes its player, and the next call then makes a new
  // one.
  if (slot) return slot.data();
  QQmlEngine* engine = engine_ ? engine_() : nullptr;
  // No engine is not held against later calls, unlike a failed creation below, which sets silent_.
  if (!engine) return nullptr;
  if (!maker_) {
    maker_ = new QQmlComponent(engine, engine);
    maker_->setData("import QtMultimedia\nSoundEffect {}\n", QUrl());
  }
  QObject* fx = maker_->create();
  if (!fx) {
    log_.log("Sound: no sound player (" + maker_->errorString().trimmed().toStdString() + "); the game plays silent");
    silent_ = true;
    return nullptr;
  }
  QQmlEngine::setObjectOwnership(fx, QQmlEngine::CppOwnership);
  fx->setParent(engine);
  slot = fx;
  return fx;
}

bool QtAudio::busy(const QObject* fx) const {
  // A clip still loading counts as playing: it starts as soon as it is loaded.
  return fx && (fx->property("playing").toBool() ||
                (fx->property("status").toInt() == kLoading && !fx->property("source").toUrl().isEmpty()));
}

bool QtAudio::effect_playing(int source) const {
  if (source < 0 || source >= kEffectSources) return false;
  return busy(effects_[source].data());
}

bool QtAudio::can_play() {
  if (silent_) return false;
  // The engine must exist by the first sound: its absence counts as no output, and the check is
  // not repeated.
  if (!output_checked_) {
    // Asked once, at the first sound: the device list is slow to come on some systems.
    output_checked_ = true;
    QQmlEngine* engine = engine_ ? engine_() : nullptr;
    if (!engine || !has_output(*engine)) {
      log_.log("Sound: no audio output; the game plays silent");
      silent_ = true;
    }
  }
  return !silent_;
}

void QtAudio::play_effect(int source, int clip) {
  // can_play() stands last, so a sound that is switched off or has a bad source number does not
  // trigger the output check.
  if (source < 0 || source >= kEffectSources || !enabled_ || !can_play()) return;
  const QUrl u = url(clip);
  if (u.isEmpty()) return;
  QObject* fx = player(effects_[source]);
  if (!fx) return;
  // The source is set only when the clip differs, so a repeated effect uses what the player
  // already has.
  if (fx->property("source").toUrl() != u) fx->setProperty("source", u);
  fx->setProperty("loops", 1);
  QMetaObject::invokeMethod(fx, "play");
}

bool QtAudio::music_playing() const { return busy(music_.data()); }

void QtAudio::play_music(int clip, bool loop) {
  if (!enabled_ || !can_play()) return;
  const QUrl u = url(clip);
  if (u.isEmpty()) return;
  QObject* m = player(music_);
  if (!m) return;
  // Whatever is playing stops before the source and loop count change.
  QMetaObject::invokeMethod(m, "stop");
  if (m->property("source").toUrl() != u) m->setProperty("source", u);
  m->setProperty("loops", loop ? kInfinite : 1);
  m->setProperty("volume", 0.6);
  QMetaObject::invokeMethod(m, "play");
}

void QtAudio::stop_music() {
  if (music_) QMetaObject::invokeMethod(music_.data(), "stop");
}

// Switching off stops all players at once. Switching on resumes nothing: music needs a new
// play_music() call.
void QtAudio::set_enabled(bool enabled) {
  enabled_ = enabled;
  if (enabled) return;
  for (auto& fx : effects_)
    if (fx) QMetaObject::invokeMethod(fx.data(), "stop");
  stop_music();
}

}  // namespace qtfront
