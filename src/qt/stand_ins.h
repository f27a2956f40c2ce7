#pragma once
#include "core/events.h"
#include "ui/registry.h"

namespace qtfront {

// The main panel's buttons open pages whose components come later. Until a component registers
// its own opener, a stand-in of the same name publishes the page's event, so that every page can
// be reached and left already. Names already registered are left alone.
void add_stand_ins(ui::Registry& registry, core::Events& ev);

}  // namespace qtfront
