#pragma once
#include "platform/services.h"
#include "qt/bridge.h"

namespace qtfront {

// The main screen's layout is made by QML in the background (its panels are built over several
// frames); the layout reports how many of its parts are ready through the bridge.
class QtSceneLoader final : public platform::SceneLoader {
 public:
  explicit QtSceneLoader(Bridge& bridge) : bridge_(bridge) {}
  void start_loading(const std::string& scene) override {
    if (scene == "Main") bridge_.request_main_scene();
  }
  double progress() const override { return bridge_.sceneFraction(); }
  bool done() const override { return bridge_.sceneFraction() >= 1.0; }

 private:
  Bridge& bridge_;
};

}  // namespace qtfront
