#pragma once
#include <functional>
#include <string>

#include "core/context.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "ui/elements.h"

namespace services {

// The loading screen: reads the save record, signs the player in, then loads the main screen
// with a progress bar and a percentage. While it is active it also answers the store's update
// notices.
class LoadData {
 public:
  static constexpr double kStep = 0.1;
  // A sign-in that never answers would hold the player on this screen for ever.
  static constexpr double kSignInLimit = 15.0;

  LoadData(core::Context& ctx, platform::SceneLoader& loader);
  LoadData(const LoadData&) = delete;
  LoadData& operator=(const LoadData&) = delete;
  ~LoadData();

  ui::Slider load_slider{0, 1, 0};
  ui::Text load_t{""};
  platform::UpdateService& update;

  // The screen's first run.
  void Start();
  void Check_Load();
  void Open_GPS();
  void Load_scene();
  void OnUpdateAvailable();
  void OnUpdateDownloaded();
  // Active or not: the update notices are heard only while active.
  void On_enable();
  void On_disable();

  // Called once, on the frame after the main screen has loaded: the main screen replaces this one.
  std::function<void()> on_loaded;

  // The bar and text for a load progress p.
  static double bar_value(double p);
  static std::string percent_text(double p);

  // "LoadData.load_slider", "LoadData.load_t"
  void bind(ui::Registry& ui);

 private:
  void Signed_in(bool ok);
  platform::Routine Load();
  void show(double p);

  core::Context& ctx_;
  platform::SceneLoader& loader_;
  bool signed_in_ = false;
  bool active_ = false;
};

}  // namespace services
