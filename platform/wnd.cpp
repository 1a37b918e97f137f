/*
 * Connects window objects with the Qt widgets behind window handles. A handle and its attached
 * object point at each other, and most calls check the handle first, so on a dead window they
 * return false, zero or null. A message runs through WindowProc to the message map, whose entries
 * CallHandler calls with unpacked arguments; what no handler takes goes to DefWindowProc. The
 * message in progress is kept in m_current, so that a handler can ask for its default treatment
 * through Default. Geometry, visibility and focus calls act on the widget directly, while text and
 * icons travel as messages.
 */
#include "wnd.h"

#include "dc.h"
#include "menu.h"
#include "message_box.h"
#include "platform_window.h"
#include "win_app.h"
#include "window_manager_hints.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

const CWnd CWnd::wndTop;

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // The window may outlive its object, so its pointer back to this one has to be cleared; the
    // window itself is not destroyed.
    Detach();
}

CWnd* CWnd::FromHandle(HWND window)
{
    if (!IsWindow(window))
        return nullptr;
    if (window->attached)
        return window->attached;
    // A window without an attached object gets one wrapper, made at the first request and owned by
    // the window, so callers must not delete it. Only m_hWnd is set, not attached: messages still
    // go to the window's class.
    if (!window->wrapper) {
        window->wrapper = std::make_unique<CWnd>();
        window->wrapper->m_hWnd = window;
    }
    return window->wrapper.get();
}

bool CWnd::SubclassWindow(HWND window)
{
    // One object per window and one window per object. A wrapper does not count as attached, so a
    // window already looked up through FromHandle can still be taken.
    if (m_hWnd || !IsWindow(window) || window->attached)
        return false;
    window->attached = this;
    m_hWnd = window;
    return true;
}

HWND CWnd::Detach()
{
    HWND window = m_hWnd;
    // A wrapper holds the handle too without being attached; the comparison keeps its Detach from
    // cutting off the object that is.
    if (IsWindow(window) && window->attached == this)
        window->attached = nullptr;
    m_hWnd = nullptr;
    return window;
}

bool CWnd::DestroyWindow()
{
    HWND window = m_hWnd;
    if (!IsWindow(window))
        return false;
    SendMessage(WM_DESTROY);
    if (window->IsTopLevel()) {
        // The window goes, and with it its children; every object attached
        // to them loses its handle.
        delete window;
    } else if (QWidget* widget = window->Widget()) {
        // A child is only hidden: its handle stays valid and its object attached, though the call
        // returns true as for a destroyed window.
        widget->hide();
    }
    return true;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A handler may send this window another message before it returns. Saving the outer one here
    // and restoring it at the end lets a size handler that sets the window text still get the size
    // message's treatment from a later Default.
    const CurrentMessage outer = m_current;
    m_current = {message, wParam, lParam};
    LRESULT result = 0;
    bool handled;
    if (message == WM_COMMAND) {
        handled = OnCommand(wParam, lParam);
    } else if (message == WM_NOTIFY && lParam) {
        // Notifications are looked up by the code and id in the header, not by wParam.
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        handled = DispatchMessage(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom), wParam, lParam, &result);
    } else
        handled = DispatchMessage(message, 0, 0, wParam, lParam, &result);
    if (!handled)
        result = DefWindowProc(message, wParam, lParam);
    m_current = outer;
    return result;
}

bool CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // A key of the window's accelerators (code 1, from no control) is a
    // command as a menu item's is.
    const UINT code = lParam == 0 && HIWORD(wParam) == 1 ? 0 : HIWORD(wParam);
    // With wParam 0x000107D1 and lParam 0, the id is 0x07D1 (2001) and the high word 1 becomes
    // code 0, so the menu item's map entry matches. The handler's result is dropped, and
    // WindowProc answers 0 for a handled command.
    LRESULT ignored = 0;
    if (DispatchMessage(WM_COMMAND, code, id, wParam, lParam, &ignored))
        return true;
    // Commands nobody in the window handles go on to the application.
    CWinApp* application = AfxGetApp();
    return application && application->DispatchMessage(WM_COMMAND, code, id, wParam, lParam, &ignored);
}

bool CWnd::CallHandler(const MessageMapEntry& entry, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const MessageHandler& handler = entry.handler;
    // The shape tells which member of the handler is the one to call, so it must agree with the
    // function's signature.
    switch (entry.shape) {
    case HandlerShape::kPaint:
        (this->*handler.paint)();
        return true;
    case HandlerShape::kSysCommand:
        (this->*handler.sysCommand)(static_cast<UINT>(wParam), lParam);
        return true;
    case HandlerShape::kQueryDragIcon:
        *result = reinterpret_cast<LRESULT>((this->*handler.queryDragIcon)());
        return true;
    // Width and height share lParam: 0x00C80140 gives a width of 320 and a height of 200.
    case HandlerShape::kSize:
        (this->*handler.size)(static_cast<UINT>(wParam), static_cast<int>(LOWORD(lParam)),
                              static_cast<int>(HIWORD(lParam)));
        return true;
    // The handler changes the caller's rectangle through the pointer; the answer is TRUE whatever
    // it did.
    case HandlerShape::kSizing:
        (this->*handler.sizing)(static_cast<UINT>(wParam), reinterpret_cast<LPRECT>(lParam));
        *result = TRUE;
        return true;
    case HandlerShape::kNotify:
        (this->*handler.notify)(reinterpret_cast<NMHDR*>(lParam), result);
        return true;
    case HandlerShape::kMessage:
        *result = (this->*handler.message)(wParam, lParam);
        return true;
    case HandlerShape::kVoid:
    case HandlerShape::kEnd:
        break;
    }
    return CCmdTarget::CallHandler(entry, wParam, lParam, result);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return IsWindow(m_hWnd) ? m_hWnd->DefaultProc(message, wParam, lParam) : 0;
}

LRESULT CWnd::Default()
{
    // Uses the stored parameters, so a handler that alters its own arguments does not change what
    // the default handling sees. Outside a message this passes on message 0.
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

CWnd* CWnd::GetDlgItem(int id) const
{
    return IsWindow(m_hWnd) ? FromHandle(m_hWnd->FindChild(id)) : nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    return IsWindow(m_hWnd) ? m_hWnd->id : 0;
}

void CWnd::SetWindowText(const char* text)
{
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

int CWnd::GetWindowText(char* buffer, int capacity) const
{
    // A negative capacity would turn into a huge unsigned WPARAM, hence the clamp to 0.
    return static_cast<int>(::SendMessage(m_hWnd, WM_GETTEXT, static_cast<WPARAM>(std::max(capacity, 0)),
                                          reinterpret_cast<LPARAM>(buffer)));
}

int CWnd::GetWindowTextLength() const
{
    return static_cast<int>(::SendMessage(m_hWnd, WM_GETTEXTLENGTH, 0, 0));
}

void CWnd::GetWindowText(CString& text) const
{
    // One byte more than the length leaves room for the terminating null; the count actually
    // copied then trims the string.
    std::string buffer(static_cast<std::size_t>(GetWindowTextLength()) + 1, '\0');
    const int length = GetWindowText(buffer.data(), static_cast<int>(buffer.size()));
    buffer.resize(static_cast<std::size_t>(std::max(length, 0)));
    text = CString(std::move(buffer));
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    if (!IsWindow(m_hWnd) || !rect)
        return;
    const QWidget* widget = m_hWnd->Widget();
    // Right and bottom are computed as left plus width and top plus height, because QRect's own
    // right() is one less: left 10 and width 100 must give 110, not 109.
    QRect area = OuterGeometry(widget);
    if (!m_hWnd->IsTopLevel())
        area = QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    *rect = RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

void CWnd::GetClientRect(LPRECT rect) const
{
    if (!IsWindow(m_hWnd) || !rect)
        return;
    const QWidget* client = m_hWnd->ClientWidget();
    *rect = RECT{0, 0, client->width(), client->height()};
}

bool CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    if (!IsWindow(m_hWnd))
        return false;
    QWidget* widget = m_hWnd->Widget();
    cx = std::max(cx, 0);
    cy = std::max(cy, 0);
    if (m_hWnd->IsTopLevel()) {
        // Positions and sizes are the outer window's, frame included.
        const QRect outer = OuterGeometry(widget);
        if (!(flags & SWP_NOMOVE))
            widget->move(x, y);
        if (!(flags & SWP_NOSIZE)) {
            // If the outer window is 410 by 330 and the widget 400 by 300, the frame takes 10 by
            // 30, so a request for 310 by 230 resizes the widget to 300 by 200.
            const int frameWidth = outer.width() - widget->width();
            const int frameHeight = outer.height() - widget->height();
            widget->resize(std::max(cx - frameWidth, 0), std::max(cy - frameHeight, 0));
        }
    } else {
        // Starting from the present geometry keeps whichever part the flags exclude, and a single
        // setGeometry applies both.
        QRect area = widget->geometry();
        if (!(flags & SWP_NOMOVE))
            area.moveTo(x, y);
        if (!(flags & SWP_NOSIZE))
            area.setSize(QSize(cx, cy));
        widget->setGeometry(area);
        if (m_hWnd->parent && !(flags & SWP_NOZORDER)) {
            // wndTop is recognised by its address; it and a null insertAfter both reach Restack as
            // null.
            const HWND after = insertAfter && insertAfter != &wndTop ? insertAfter->m_hWnd : nullptr;
            m_hWnd->parent->Restack(m_hWnd, after);
        }
    }
    // Shown only after being placed, so it does not appear at its old position first. With both
    // flags set, hiding comes last and wins.
    if (flags & SWP_SHOWWINDOW)
        widget->show();
    if (flags & SWP_HIDEWINDOW)
        widget->hide();
    return true;
}

bool CWnd::ShowWindow(int command)
{
    if (!IsWindow(m_hWnd))
        return false;
    QWidget* widget = m_hWnd->Widget();
    // Read before the command changes it: the return value is the earlier visibility, not success.
    const bool wasVisible = widget->isVisible();
    switch (command) {
    case SW_HIDE:
        widget->hide();
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
        widget->showMinimized();
        break;
    case SW_MAXIMIZE:
        widget->showMaximized();
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        // The minimised and maximised states belong to top-level windows, so a child is simply
        // shown.
        if (m_hWnd->IsTopLevel())
            widget->showNormal();
        else
            widget->show();
        break;
    default:
        widget->show();
        break;
    }
    return wasVisible;
}

bool CWnd::IsWindowVisible() const
{
    return IsWindow(m_hWnd) && m_hWnd->Widget()->isVisible();
}

bool CWnd::IsIconic() const
{
    return IsWindow(m_hWnd) && m_hWnd->Widget()->isMinimized();
}

bool CWnd::EnableWindow(bool enable)
{
    if (!IsWindow(m_hWnd))
        return false;
    // True means the window was disabled before; false means it was enabled or the handle is dead.
    const bool wasDisabled = !m_hWnd->IsEnabled();
    m_hWnd->SetEnabled(enable);
    return wasDisabled;
}

bool CWnd::IsWindowEnabled() const
{
    return IsWindow(m_hWnd) && m_hWnd->IsEnabled();
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(WindowOfWidget(QApplication::focusWidget()));
}

CWnd* CWnd::SetFocus()
{
    // Must be read before setFocus moves the focus; null when no widget had it.
    CWnd* previous = GetFocus();
    if (IsWindow(m_hWnd))
        if (QWidget* widget = m_hWnd->Widget())
            widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

DWORD CWnd::GetStyle() const
{
    return IsWindow(m_hWnd) ? m_hWnd->style : 0;
}

DWORD CWnd::GetExStyle() const
{
    return IsWindow(m_hWnd) ? m_hWnd->exStyle : 0;
}

HICON CWnd::SetIcon(HICON icon, bool big)
{
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, static_cast<WPARAM>(big ? ICON_BIG : ICON_SMALL), reinterpret_cast<LPARAM>(icon)));
}

CMenu* CWnd::GetSystemMenu(bool /*revert*/) const
{
    return IsWindow(m_hWnd) ? CMenu::FromHandle(m_hWnd->SystemMenu()) : nullptr;
}

bool CWnd::SetMenu(CMenu* menu)
{
    return IsWindow(m_hWnd) && m_hWnd->SetMenu(menu ? menu->m_hMenu : nullptr);
}

bool CWnd::SetAccelerators(HACCEL table)
{
    return IsWindow(m_hWnd) && m_hWnd->SetAccelerators(table);
}

CDC* CWnd::GetDC()
{
    return IsWindow(m_hWnd) ? CDC::ForWindow(m_hWnd) : nullptr;
}

int CWnd::ReleaseDC(CDC* dc)
{
    // Deletes the object GetDC handed out, so the caller must not use or delete it afterwards.
    delete dc;
    return 1;
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type)
{
    return ShowMessageBox(m_hWnd, text, caption, type);
}

void CWnd::OnSysCommand(UINT, LPARAM)
{
    Default();
}

void CWnd::OnPaint()
{
    Default();
}

HICON CWnd::OnQueryDragIcon()
{
    return reinterpret_cast<HICON>(Default());
}

void CWnd::OnSize(UINT, int, int)
{
    Default();
}

void CWnd::OnSizing(UINT, LPRECT)
{
    // The default result is dropped here, as CallHandler answers TRUE itself.
    Default();
}

int GetSystemMetrics(int index)
{
    // Without a primary screen the screen sizes are 0, as is the answer for an index not listed;
    // icon sizes are fixed and ignore the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    switch (index) {
    case SM_CXSCREEN:
        return screen ? screen->geometry().width() : 0;
    case SM_CYSCREEN:
        return screen ? screen->geometry().height() : 0;
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    }
    return 0;
}
