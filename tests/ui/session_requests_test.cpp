// What a later run of the program may hand the window over the session
// bus, and that no bus is started where the session has none.

#include "dialog_driver.h"
#include "layer_dialogs.h"
#include "session_requests.h"
#include "table_case.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct Accepted
{
    bool ok;
    const char* text;
};

TEST(SessionRequests, OnlyOneBoundedLineOfTextIsAccepted)
{
    const std::string longest(kMaxRequestBytes, 'a');
    const TableCase<std::string, Accepted> cases[] = {
        {"a word", "Haus", {true, "Haus"}},
        {"blanks around", " \tHaus \t", {true, "Haus"}},
        {"the first line only", "Kindern\nzweite Zeile", {true, "Kindern"}},
        {"a carriage return ends it too", "fragte\r\n", {true, "fragte"}},
        {"beyond ASCII", "дом", {true, "дом"}},
        {"as long as may be", longest, {true, longest.c_str()}},
        {"a byte too long", longest + "a", {false, ""}},
        {"empty", "", {false, ""}},
        {"blanks only", "  \t ", {false, ""}},
        {"an empty first line", "\nHaus", {false, ""}},
        {"not UTF-8", "caf\xE9", {false, ""}},
        {"a control character", "Ha\x01us", {false, ""}},
        {"an escape sequence", "\x1b[2JHaus", {false, ""}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        std::string accepted = "untouched";
        EXPECT_EQ(AcceptableRequestText(row.input, &accepted), row.expected.ok);
        EXPECT_EQ(accepted, row.expected.ok ? std::string(row.expected.text) : "untouched");
    }
}

// Without a bus of the session, nothing is served and nothing is sent:
// libdbus would otherwise start a bus of its own.
TEST(SessionRequests, NoBusWithoutTheSessions)
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string savedAddress = address ? address : "";
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string savedRuntime = runtime ? runtime : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", "/nonexistent-runtime-folder", 1);
    CDialog dialog(IDD_KEYS);
    ASSERT_TRUE(dialog.Create(IDD_KEYS));
    EXPECT_FALSE(ServeSessionRequests(dialog.m_hWnd, "org.vordana.Test", 1));
    std::string error;
    EXPECT_EQ(SendSessionRequest("org.vordana.Test", "Haus", &error), SessionRequest::NoWindow);
    dialog.DestroyWindow();
    if (address)
        setenv("DBUS_SESSION_BUS_ADDRESS", savedAddress.c_str(), 1);
    if (runtime)
        setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
}

} // namespace
