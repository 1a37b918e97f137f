#pragma once

// A program's window reached from another run of the same program in the
// same desktop session, over the session's D-Bus: the later run hands the
// window a text, and the window comes to the front and takes it as the
// original platform's WM_COPYDATA. Only the session bus is used, so only
// the session's own processes reach the window; a request from another
// user, or with anything but a short line of text, is refused.

#include "win_messages.h"

#include <string>
#include <string_view>

// A request's text is at most this many bytes of UTF-8.
const std::size_t kMaxRequestBytes = 1024;

// Publishes |window| as |service| (a D-Bus name such as
// "org.example.Program") on the session bus. Each accepted request brings
// the window to the front, with the activation token the sender passed
// where the desktop asks for one (Wayland's xdg-activation), and sends it
// WM_COPYDATA with dwData |kind| and the text (UTF-8, not terminated).
// False when there is no session bus (none in DBUS_SESSION_BUS_ADDRESS and
// no systemd user bus: no bus is started for the window) or another
// process holds the name.
bool ServeSessionRequests(HWND window, const std::string& service, ULONG_PTR kind);

enum class SessionRequest
{
    Taken,    // a window of the session took the text
    NoWindow, // no window serves the name, or there is no session bus
    Refused,  // a window answered with an error: |error| says which
};

// Hands |text| to the window serving |service|, passing on this process's
// activation token (XDG_ACTIVATION_TOKEN, else DESKTOP_STARTUP_ID) so that
// the window may come to the front. Waits for the answer.
SessionRequest SendSessionRequest(const std::string& service, const std::string& text, std::string* error);

// What a request may carry: the first line of |text|, without blanks
// around it, when |text| is valid UTF-8 and that line is not empty, at
// most kMaxRequestBytes long and free of control characters. False
// otherwise.
bool AcceptableRequestText(std::string_view text, std::string* accepted);
