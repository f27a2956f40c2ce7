// The seat question asked of a Wayland compositor before the window opens, against a stand-in
// compositor on a socket of the test's own that answers with chosen bytes.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "qt/wayland_seat.h"

namespace {

using Bytes = std::vector<unsigned char>;

void put32(Bytes& b, std::uint32_t v) {
  unsigned char raw[4];
  // Copied in the machine's own byte order, which is how Wayland sends its words.
  std::memcpy(raw, &v, 4);
  b.insert(b.end(), raw, raw + 4);
}

// One event: object, opcode and the arguments' words as they go on the wire.
Bytes event(std::uint32_t object, std::uint32_t opcode, const Bytes& args) {
  Bytes b;
  put32(b, object);
  // The second header word holds the whole message's size in its upper half, counting the 8 header
  // bytes, and the opcode in its lower half. An event with one argument word has size 12, so
  // opcode 0 gives 12 << 16.
  put32(b, static_cast<std::uint32_t>((8 + args.size()) << 16) | opcode);
  b.insert(b.end(), args.begin(), args.end());
  return b;
}

// wl_registry.global(name, interface, version) on the registry the probe asked for (id 2).
Bytes global(std::uint32_t name, const std::string& iface) {
  Bytes a;
  put32(a, name);
  // The string's length counts its closing zero but not the padding: "wl_compositor" has 13
  // letters, so 14 is written and 16 bytes follow.
  put32(a, static_cast<std::uint32_t>(iface.size() + 1));
  a.insert(a.end(), iface.begin(), iface.end());
  a.push_back(0);
  while (a.size() % 4) a.push_back(0);
  put32(a, 1);
  return event(2, 0, a);
}

// The callback's done event on object 3, which ends the round trip: the list of globals is
// complete only once it arrives.
Bytes done() {
  Bytes a;
  put32(a, 0);
  return event(3, 0, a);
}

Bytes join(std::initializer_list<Bytes> parts) {
  Bytes b;
  for (const auto& p : parts) b.insert(b.end(), p.begin(), p.end());
  return b;
}

// Listens on a fresh socket, takes one client, reads its request and answers with `reply`, sent in
// pieces of `chunk` bytes; closes when done.
class StandInCompositor {
 public:
  StandInCompositor(Bytes reply, std::size_t chunk) {
    // A writable array, since mkdtemp fills in the X's in place.
    char tmpl[] = "/tmp/chestbound-wl-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    path_ = dir_ + "/wayland-test";
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, path_.c_str());
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // Listening before the thread starts lets a client connect as soon as the constructor returns;
    // it waits in the queue until accepted.
    EXPECT_EQ(::listen(fd_, 1), 0);
    thread_ = std::thread([this, reply = std::move(reply), chunk] {
      const int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      unsigned char ask[24];
      std::size_t got = 0;
      // A stream may deliver the 24 bytes in parts, so reading goes on until all are in or the
      // client hangs up.
      while (got < sizeof ask) {
        const ssize_t n = ::recv(c, ask + got, sizeof ask - got, 0);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
      }
      for (std::size_t i = 0; i < reply.size(); i += chunk) {
        // The client may leave once it has its answer; MSG_NOSIGNAL turns that into a failed send
        // instead of a SIGPIPE that would end the test run.
        if (::send(c, reply.data() + i, std::min(chunk, reply.size() - i), MSG_NOSIGNAL) <= 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      ::close(c);
    });
  }
  // The shutdown wakes an accept that no client ever reached, so the join cannot hang on it. The
  // descriptor is closed only after the thread has finished using it.
  ~StandInCompositor() {
    ::shutdown(fd_, SHUT_RDWR);
    thread_.join();
    ::close(fd_);
    std::filesystem::remove_all(dir_);
  }
  const std::string& path() const { return path_; }

 private:
  std::string dir_, path_;
  int fd_ = -1;
  std::thread thread_;
};

TEST(WaylandSeat, TheRegistrysAnswerTellsWhetherASeatIsThere) {
  struct Case {
    const char* what;
    Bytes reply;
    std::optional<bool> seat;
  };
  // Without the done event the answer stays unknown, even when a seat was already announced.
  // "wl_seat_extra" demands a match on the full name, and the impossible size is 6, less than the
  // header itself.
  const std::vector<Case> cases = {
      {"a seat among the globals", join({global(1, "wl_compositor"), global(2, "wl_seat"), done()}), true},
      {"globals but no seat", join({global(1, "wl_compositor"), global(5, "wl_seat_extra"), done()}), false},
      {"no globals at all", done(), false},
      {"closed before the round trip ends", join({global(1, "wl_seat")}), std::nullopt},
      {"the compositor's error", join({event(1, 0, Bytes(12, 0)), done()}), std::nullopt},
      {"a message size that cannot be", join({event(2, 0, Bytes{}), {1, 0, 0, 0, 0, 0, 6, 0}, done()}),
       std::nullopt},
  };
  // Pieces of 3 bytes split even the 8-byte header, so the probe has to reassemble messages; 4096
  // sends each reply whole.
  for (const std::size_t chunk : {std::size_t{4096}, std::size_t{3}}) {
    for (const auto& c : cases) {
      StandInCompositor compositor(c.reply, chunk);
      EXPECT_EQ(qtfront::wayland_has_seat(compositor.path(), 2000), c.seat) << c.what << ", in pieces of " << chunk;
    }
  }
  EXPECT_EQ(qtfront::wayland_has_seat("/nonexistent/chestbound/wayland-0"), std::nullopt);
}

TEST(WaylandSeat, OnlyAWaylandWindowIsAskedAbout) {
  struct Case {
    const char* platform;
    const char* display;
    const char* socket;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"offscreen", "wayland-1", nullptr, ""},
      {"xcb", "wayland-1", nullptr, ""},
      {"wayland", "wayland-1", nullptr, "/run/u/wayland-1"},
      {"wayland-egl", nullptr, nullptr, "/run/u/wayland-0"},
      {nullptr, "wayland-2", nullptr, "/run/u/wayland-2"},
      {nullptr, nullptr, nullptr, ""},
      {"wayland", "/elsewhere/wl", nullptr, "/elsewhere/wl"},
      {"wayland", "wayland-1", "5", ""},  // a socket handed in: nothing to connect to
  };
  // A null value unsets the variable, so nothing carries over from the case before.
  const auto set = [](const char* name, const char* v) { v ? ::setenv(name, v, 1) : ::unsetenv(name); };
  ::setenv("XDG_RUNTIME_DIR", "/run/u", 1);
  for (const auto& c : cases) {
    set("QT_QPA_PLATFORM", c.platform);
    set("WAYLAND_DISPLAY", c.display);
    set("WAYLAND_SOCKET", c.socket);
    EXPECT_EQ(qtfront::wayland_socket_to_use(), c.expected)
        << (c.platform ? c.platform : "-") << " " << (c.display ? c.display : "-");
  }
  ::unsetenv("WAYLAND_SOCKET");
  ::unsetenv("WAYLAND_DISPLAY");
}

}  // namespace
