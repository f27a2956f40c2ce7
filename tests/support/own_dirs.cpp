// Linked into every test program: the program, and every game it starts, reads the player's
// config directory and the default data directory from a fresh folder of its own. A settings.json
// or mail.json in the tester's ~/.config/chestbound (ad fill, latency, test ads, a mail account)
// then changes no test, and no test reads or writes the tester's real record. The only setting
// there is a connectivity probe that is refused at once: a game in a test is offline from its
// first second on every machine, instead of whenever the machine's network and name service
// answer (the offline strip and its retry button come and go with it). The runtime folder is its
// own too: no session bus of the tester's desktop is found through it, and parallel tests do not
// race to make one shared /tmp/runtime-USER.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct OwnDirs {
  std::filesystem::path root;
  pid_t owner = ::getpid();  // a forked child that exits leaves the folder to its parent
  OwnDirs() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "chestbound-xdg-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return;
    root = tmpl;
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    std::error_code ec;
    std::filesystem::create_directory(root / "runtime", ec);
    std::filesystem::permissions(root / "runtime", std::filesystem::perms::owner_all, ec);
    ::setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
    std::filesystem::create_directories(root / "config" / "chestbound", ec);
    std::ofstream(root / "config" / "chestbound" / "settings.json") << R"({"probe_url": "http://127.0.0.1:1/"})";
  }
  ~OwnDirs() {
    std::error_code ec;
    if (!root.empty() && ::getpid() == owner) std::filesystem::remove_all(root, ec);
  }
};

const OwnDirs own_dirs;

}  // namespace
