#pragma once
#include <optional>
#include <string>

namespace qtfront {

// Whether the Wayland compositor at `socket_path` announces a seat (wl_seat), asked over the wire
// protocol itself in one round trip; nullopt when it cannot be reached or answers nothing sensible
// within `timeout_ms`.
std::optional<bool> wayland_has_seat(const std::string& socket_path, int timeout_ms = 500);

// The socket the Wayland platform would connect to, from WAYLAND_DISPLAY and XDG_RUNTIME_DIR; empty
// when the window will not open on Wayland (another platform is asked for, or a socket is handed in).
std::string wayland_socket_to_use();

// Qt 6.4's Wayland text input reads the seat's text-input object without checking that a seat
// exists, and crashes at the first text laid out on a compositor without one (a headless or kiosk
// compositor). With no seat nothing can be typed anyway: the input method is turned off there.
// Called before the application object exists; an input method chosen in the environment wins.
void keep_text_input_off_without_a_seat();

}  // namespace qtfront
