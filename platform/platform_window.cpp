/*
 * Keeps the set of living windows and routes messages to them. PlatformWindow's constructor adds
 * its address to the set and its destructor removes it; IsWindow looks an address up without
 * reading through it, so a stale handle can be tested. SendMessage gives a message to the attached
 * object's WindowProc, or to the window's own DefaultProc when nothing is attached, and
 * PostMessage queues the same call for the event loop. A widget leads back to its window through a
 * property that BindWidget sets and WindowOfWidget seeks up the parent chain.
 */
#include "platform_window.h"

#include "wnd.h"

#include <QCoreApplication>

#include <unordered_set>

namespace {

const char* const kWindowProperty = "vordanaWindow";

// Never destroyed: a window may still go after exit() has begun.
std::unordered_set<const PlatformWindow*>& LiveWindows()
{
    static auto* windows = new std::unordered_set<const PlatformWindow*>();
    return *windows;
}

} // namespace

PlatformWindow::PlatformWindow(DWORD windowStyle, DWORD windowExStyle, int windowId, PlatformWindow* parentWindow)
    : style(windowStyle), exStyle(windowExStyle), id(windowId), parent(parentWindow)
{
    LiveWindows().insert(this);
}

// The handle leaves the set first, so IsWindow already denies it while OnWindowGone runs. Both
// links are cut before that call, since the derived part, with Widget(), is already destroyed
// here.
PlatformWindow::~PlatformWindow()
{
    LiveWindows().erase(this);
    if (CWnd* object = attached) {
        attached = nullptr;
        object->m_hWnd = nullptr;
        object->OnWindowGone();
    }
    if (wrapper)
        wrapper->m_hWnd = nullptr;
}

LRESULT PlatformWindow::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TEXTTOITEM:
        // A window that does not handle it leaves the search to the list.
        return TTI_DEFAULT;
    case WM_SETTEXT:
        text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        ShowText();
        return TRUE;
    case WM_GETTEXT: {
        char* buffer = reinterpret_cast<char*>(lParam);
        const std::size_t capacity = static_cast<std::size_t>(wParam);
        if (!buffer || capacity == 0)
            return 0;
        // One byte is kept for the terminator: with the text "Hello" and a capacity of 5, min(5,
        // 4) copies "Hell" and 4 is returned.
        const std::size_t length = std::min(text.size(), capacity - 1);
        text.copy(buffer, length);
        buffer[length] = '\0';
        return static_cast<LRESULT>(length);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(text.size());
    case WM_SETREDRAW:
        Widget()->setUpdatesEnabled(wParam != 0);
        return 0;
    }
    return 0;
}

void PlatformWindow::SetEnabled(bool enabled)
{
    Widget()->setEnabled(enabled);
    if (enabled)
        style &= ~WS_DISABLED;
    else
        style |= WS_DISABLED;
}

bool PlatformWindow::IsEnabled() const
{
    return Widget()->isEnabled();
}

bool IsWindow(HWND window)
{
    return window && LiveWindows().count(window) > 0;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsWindow(window))
        return 0;
    if (window->attached)
        return window->attached->WindowProc(message, wParam, lParam);
    return window->DefaultProc(message, wParam, lParam);
}

// True means queued, not handled. lParam is carried as a bare number, so whatever it points at
// must live until the event loop delivers the message.
bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsWindow(window) || !qApp)
        return false;
    // The widget tells whether the window is still the same one when the
    // message comes: a new window may have its handle by then.
    QPointer<QWidget> widget = window->Widget();
    QMetaObject::invokeMethod(
        qApp,
        [window, widget, message, wParam, lParam] {
            if (widget && IsWindow(window) && window->Widget() == widget)
                SendMessage(window, message, wParam, lParam);
        },
        Qt::QueuedConnection);
    return true;
}

void BindWidget(QWidget* widget, PlatformWindow* window)
{
    widget->setProperty(kWindowProperty, QVariant::fromValue(static_cast<void*>(window)));
}

PlatformWindow* WindowOfWidget(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const QVariant value = widget->property(kWindowProperty);
        if (value.isValid()) {
            auto* window = static_cast<PlatformWindow*>(value.value<void*>());
            // The nearest marked widget decides: if its window is gone the answer is null, with no
            // search further up.
            return IsWindow(window) ? window : nullptr;
        }
    }
    return nullptr;
}
