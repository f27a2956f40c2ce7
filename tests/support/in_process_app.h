#pragma once
// A game run inside the test's own process, on its record, with a fixed seed and no exit.
#include <QGuiApplication>
#include <memory>
#include <string>

#include "game/game.h"
#include "qt/app.h"

namespace testing_support {

inline std::unique_ptr<qtfront::App> in_process_app(QGuiApplication& qt, const std::string& data_dir) {
  game::Options o;
  o.data_dir = data_dir;
  o.seed = 1;
  qtfront::AppParts parts;
  parts.exit = [](int) {};
  return std::make_unique<qtfront::App>(qt, o, parts);
}

}  // namespace testing_support
