#pragma once
#include <functional>
#include <string>

namespace platform {

// Game-services sign-in.
class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual void initialize() = 0;
  // Calls `done` with the outcome, now or later, on the game thread.
  virtual void sign_in(std::function<void(bool)> done) = 0;
};

// The store's in-app update service.
class UpdateService {
 public:
  virtual ~UpdateService() = default;
  std::function<void()> on_update_available;
  std::function<void()> on_update_downloaded;
  virtual void start_update() = 0;
  virtual void complete_update() = 0;
};

// The native share sheet.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void share(const std::string& subject, const std::string& text) = 0;
};

// The device's screen and input settings, and the app's own exit.
class Device {
 public:
  virtual ~Device() = default;
  virtual void keep_screen_on() = 0;
  virtual void disable_multitouch() = 0;
  virtual void quit_app() = 0;
};

// Loads a screen in the background, for the loading screen's progress bar.
class SceneLoader {
 public:
  virtual ~SceneLoader() = default;
  virtual void start_loading(const std::string& scene) = 0;
  // How far the load has got, 0 to 1.
  virtual double progress() const = 0;
  virtual bool done() const = 0;
};

// Stand-ins for a run without a window.
class LocalGameServices final : public GameServices {
 public:
  explicit LocalGameServices(bool succeed = true) : succeed_(succeed) {}
  void initialize() override {}
  void sign_in(std::function<void(bool)> done) override { done(succeed_); }

 private:
  bool succeed_;
};

// Nothing to load without a window: done as soon as asked.
class InstantSceneLoader final : public SceneLoader {
 public:
  void start_loading(const std::string& scene) override {
    this->scene = scene;
    loaded = true;
  }
  double progress() const override { return loaded ? 1.0 : 0.0; }
  bool done() const override { return loaded; }
  std::string scene;
  bool loaded = false;
};

class NullUpdateService final : public UpdateService {
 public:
  void start_update() override { ++starts; }
  void complete_update() override { ++completes; }
  int starts = 0;
  int completes = 0;
};

class RecordingShareSheet final : public ShareSheet {
 public:
  void share(const std::string& s, const std::string& t) override {
    subject = s;
    text = t;
  }
  std::string subject, text;
};

class NullDevice final : public Device {
 public:
  void keep_screen_on() override { screen_on = true; }
  void disable_multitouch() override { multitouch = false; }
  void quit_app() override { ++quits; }
  bool screen_on = false;
  bool multitouch = true;
  int quits = 0;
};

}  // namespace platform
