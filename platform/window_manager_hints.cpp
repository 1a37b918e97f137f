#include "window_manager_hints.h"

#include "win_styles.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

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

// Qt's connection to the X server; null on other window systems.
xcb_connection_t* X11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The screen number the connection was opened for, from DISPLAY's ".n".
int DefaultScreenNumber(xcb_connection_t* connection)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const QByteArray display = qgetenv("DISPLAY");
    const int dot = display.lastIndexOf('.');
    const int colon = display.lastIndexOf(':');
    const int screen = dot > colon ? display.mid(dot + 1).toInt() : 0;
    return screen < xcb_setup_roots_length(setup) ? screen : 0;
}

// Whether a window manager manages the screen: it owns the selection WM_Sn.
// Asked each time, as one may come or go.
bool WindowManagerRuns(xcb_connection_t* connection)
{
    const std::string name = "WM_S" + std::to_string(DefaultScreenNumber(connection));
    const xcb_atom_t selection = Atom(connection, name.c_str());
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

// Tells of a new _NET_FRAME_EXTENTS on a window of the program once Qt,
// which reads the property again when it next needs it, has handled the
// event.
class FrameExtentsWatch : public QAbstractNativeEventFilter
{
public:
    FrameExtentsWatch(xcb_atom_t atom, void (*changed)(QWidget*)) : m_atom(atom), m_changed(changed) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        if (property->atom != m_atom)
            return false;
        if (QWidget* frame = QWidget::find(static_cast<WId>(property->window))) {
            QPointer<QWidget> watched = frame;
            void (*changed)(QWidget*) = m_changed;
            QTimer::singleShot(0, frame, [watched, changed] {
                if (watched)
                    changed(watched);
            });
        }
        return false;
    }

private:
    xcb_atom_t m_atom;
    void (*m_changed)(QWidget*);
};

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
    xcb_connection_t* connection = X11Connection();
    if (!frame || !(style & WS_CAPTION) || !connection)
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

bool CorrectSizeKeepingPlace(QWidget* frame, const std::function<QSize(QSize)>& accepted)
{
    xcb_connection_t* connection = X11Connection();
    if (!frame || !frame->isWindow() || !frame->testAttribute(Qt::WA_WState_Created) || !connection)
        return false;
    const auto window = static_cast<xcb_window_t>(frame->winId());
    const qreal ratio = frame->devicePixelRatioF();
    xcb_grab_server(connection);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window),
                                                                nullptr);
    if (geometry) {
        const QSize now(qRound(geometry->width / ratio), qRound(geometry->height / ratio));
        const QSize wanted = accepted(now);
        if (wanted != now) {
            const uint32_t size[2] = {static_cast<uint32_t>(std::max(1, qRound(wanted.width() * ratio))),
                                      static_cast<uint32_t>(std::max(1, qRound(wanted.height() * ratio)))};
            xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        }
        std::free(geometry);
    }
    xcb_ungrab_server(connection);
    xcb_flush(connection);
    return true;
}

bool WindowSystemHoldsMinimum()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("wayland"))
        return true;
    xcb_connection_t* connection = X11Connection();
    return connection && WindowManagerRuns(connection);
}

void ReturnFocusAfterModal(QWidget* window)
{
    if (!window || !window->isVisible() || window->isMinimized())
        return;
    xcb_connection_t* connection = X11Connection();
    if (!connection || WindowManagerRuns(connection))
        return;
    // Qt asks the server for the focus itself where no window manager says
    // it handles activation.
    window->activateWindow();
}

QRect OuterGeometry(const QWidget* window)
{
    xcb_connection_t* connection = X11Connection();
    if (connection && !WindowManagerRuns(connection))
        return window->geometry();
    // The widget's own frame geometry keeps the frame it had at its last
    // move or resize; the native window's asks for the frame anew once the
    // window manager has changed it.
    if (const QWindow* native = window->windowHandle())
        return native->frameGeometry();
    return window->frameGeometry();
}

void WatchFrameExtents(void (*changed)(QWidget* frame))
{
    static FrameExtentsWatch* watch = nullptr;
    xcb_connection_t* connection = X11Connection();
    if (watch || !changed || !connection)
        return;
    // Never removed: it lives as long as the application.
    watch = new FrameExtentsWatch(Atom(connection, "_NET_FRAME_EXTENTS"), changed);
    qApp->installNativeEventFilter(watch);
}
