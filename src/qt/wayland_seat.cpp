#include "qt/wayland_seat.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace qtfront {
namespace {

// Object ids of this one conversation: the display is always 1; we name the other two.
constexpr std::uint32_t kDisplay = 1, kRegistry = 2, kCallback = 3;

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

bool send_all(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::send(fd, p, size, MSG_NOSIGNAL);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<bool> wayland_has_seat(const std::string& socket_path, int timeout_ms) {
  sockaddr_un addr{};
  if (socket_path.empty() || socket_path.size() >= sizeof addr.sun_path) return std::nullopt;
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, socket_path.c_str(), socket_path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::nullopt;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) return std::nullopt;

  // wl_display.get_registry(new id 2), then wl_display.sync(new id 3): the callback's "done"
  // comes after every global the registry announces.
  const std::uint32_t ask[] = {kDisplay, (12u << 16) | 1u, kRegistry, kDisplay, (12u << 16) | 0u, kCallback};
  if (!send_all(fd, ask, sizeof ask)) return std::nullopt;

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  std::vector<unsigned char> in;
  bool seat = false;
  for (;;) {
    // Whole messages first: 8-byte header, then the size it names (a multiple of 4, at least 8).
    while (in.size() >= 8) {
      std::uint32_t head[2];
      std::memcpy(head, in.data(), 8);
      const std::uint32_t size = head[1] >> 16, opcode = head[1] & 0xffff;
      if (size < 8 || size % 4 != 0) return std::nullopt;
      if (in.size() < size) break;
      if (head[0] == kCallback && opcode == 0) return seat;
      if (head[0] == kDisplay && opcode == 0) return std::nullopt;  // the compositor says error
      if (head[0] == kRegistry && opcode == 0 && size >= 16) {
        // global(name, interface, version): the interface is a length (with its NUL) and padded text.
        std::uint32_t len = 0;
        std::memcpy(&len, in.data() + 12, 4);
        if (len > 0 && 16 + len <= size) {
          const std::string iface(reinterpret_cast<const char*>(in.data()) + 16, len - 1);
          if (iface == "wl_seat") seat = true;
        }
      }
      in.erase(in.begin(), in.begin() + size);
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
    unsigned char buf[4096];
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return std::nullopt;
    in.insert(in.end(), buf, buf + n);
  }
}

std::string wayland_socket_to_use() {
  const std::string platform = env("QT_QPA_PLATFORM");
  if (!platform.empty() && platform.rfind("wayland", 0) != 0) return {};
  if (!env("WAYLAND_SOCKET").empty()) return {};
  const std::string display = env("WAYLAND_DISPLAY");
  // Without a platform asked for, Qt opens on Wayland only where the session names one.
  if (display.empty() && platform.empty()) return {};
  const std::string name = display.empty() ? "wayland-0" : display;
  if (name[0] == '/') return name;
  const std::string runtime = env("XDG_RUNTIME_DIR");
  return runtime.empty() ? std::string() : runtime + "/" + name;
}

void keep_text_input_off_without_a_seat() {
  if (std::getenv("QT_IM_MODULE")) return;
  const std::string socket = wayland_socket_to_use();
  if (socket.empty()) return;
  // "none" names no input method plugin: Qt then makes no input context at all.
  if (wayland_has_seat(socket) == false) ::setenv("QT_IM_MODULE", "none", 1);
}

}  // namespace qtfront
