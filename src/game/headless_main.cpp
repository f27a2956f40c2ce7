// The game without a window: a first start (or a returning start) in a data directory, then a
// normal quit, which writes the save record. Prints what it did.
#include <iostream>

#include "core/save.h"
#include "game/command_line.h"
#include "game/desktop_platform.h"
#include "game/game.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  std::string error;
  auto options = game::parse_command_line(args, error);
  if (!options) {
    std::cerr << "chestbound: " << error << "\n";
    return 2;
  }
  if (options->help) {
    std::cout << game::usage("chestbound_headless");
    return 0;
  }
  const auto data_dir = game::resolve_data_dir(*options);
  const auto assets = game::resolve_assets_dir(args[0]);
  game::DesktopPlatform desktop(*options, data_dir, assets, true);
  game::Game g(desktop.platform(), assets);
  if (!g.ok()) {
    std::cerr << "chestbound: cannot start: " << g.error() << "\n";
    return 1;
  }
  g.load_save();
  const bool returning = g.save().save.new_game;
  g.start_main_screen();
  desktop.scheduler().advance(0.1);
  g.quit();
  // The store may refuse the write (a full disk, a read-only directory): say so, not "written".
  if (g.save().save_failed()) {
    std::cerr << "chestbound: the save record could not be written to " << (data_dir / "Save").string() << "\n";
    return 1;
  }
  std::cout << (returning ? "Returning player" : "New game") << " started in " << data_dir.string() << "\n"
            << "Heroes owned: " << g.save().save.list_hero.size() << "\n"
            << "Save written: " << (data_dir / "Save").string() << "\n";
  return 0;
}
