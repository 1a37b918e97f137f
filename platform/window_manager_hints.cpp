#include "window_manager_hints.h"

#include "win_styles.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The Motif window manager hints, as every X11 window manager reads them:
// which fields are set, the functions, the decorations.
enum : unsigned long { kHintsFunctions = 1, kHintsDecorations = 2 };
enum : unsigned long {
    kFunctionResize = 2, kFunctionMove = 4, kFunctionMinimize = 8, kFunctionMaximize = 16, kFunctionClose = 32
};
enum : unsigned long {
    kDecorBorder = 2, kDecorResizeHandle = 4, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32, kDecorMaximize = 64
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

MotifHints MotifHintsFor(DWORD style)
{
    MotifHints hints{kHintsFunctions | kHintsDecorations, kFunctionMove, kDecorBorder};
    if ((style & WS_CAPTION) == WS_CAPTION)
        hints.decorations |= kDecorTitle;
    // Each function the user may apply comes with what is drawn for it.
    const auto allow = [&hints](unsigned long function, unsigned long decoration) {
        hints.functions |= function;
        hints.decorations |= decoration;
    };
    if (style & WS_THICKFRAME)
        allow(kFunctionResize, kDecorResizeHandle);
    // The buttons come with the system menu: without one a window has no
    // close box, and no minimise or maximise button either.
    if (style & WS_SYSMENU) {
        allow(kFunctionClose, kDecorMenu);
        if (style & WS_MINIMIZEBOX)
            allow(kFunctionMinimize, kDecorMinimize);
        if (style & WS_MAXIMIZEBOX)
            allow(kFunctionMaximize, kDecorMaximize);
    }
    return hints;
}

void TellWindowManager(QWidget* frame, DWORD style)
{
    if (!frame || !(style & WS_CAPTION) || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t atom = Atom(connection, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE)
        return;
    const MotifHints hints = MotifHintsFor(style);
    const uint32_t data[5] = {static_cast<uint32_t>(hints.flags), static_cast<uint32_t>(hints.functions),
                              static_cast<uint32_t>(hints.decorations), 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(frame->winId()), atom, atom, 32,
                        5, data);
    xcb_flush(connection);
}

bool ResizeKeepingPlace(QWidget* frame, int width, int height)
{
    if (!frame || !frame->isWindow() || !frame->testAttribute(Qt::WA_WState_Created) ||
        QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const qreal ratio = frame->devicePixelRatioF();
    const uint32_t size[2] = {static_cast<uint32_t>(std::max(1, qRound(width * ratio))),
                              static_cast<uint32_t>(std::max(1, qRound(height * ratio)))};
    xcb_configure_window(connection, static_cast<xcb_window_t>(frame->winId()),
                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    xcb_flush(connection);
    return true;
}

bool WindowSystemHoldsMinimum()
{
    return QGuiApplication::platformName() != QLatin1String("xcb");
}
