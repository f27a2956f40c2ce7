#pragma once
#include "core/events.h"
#include "platform/platform.h"
#include "ui/registry.h"

namespace core {

class Save;
class Hero_list;
class CheckTime;

// What every component is handed at creation: the platform, the events, the save record's holder,
// the hero catalogue, the countdown checks and the registry where it lists its view elements and
// operations. One of each per process; the composition root owns them.
struct Context {
  platform::Platform& pf;
  Events& ev;
  Save& save;
  Hero_list& heroes;
  CheckTime& time;
  ui::Registry& ui;
};

}  // namespace core
