#pragma once

// CWnd: the framework object for a window. It holds the window's handle,
// receives the window's messages through its message map, and wraps the
// window services the program calls.

#include "accelerators.h"
#include "cmd_target.h"
#include "cstring.h"
#include "geometry.h"
#include "win_messages.h"
#include "win_styles.h"
#include "window_api.h"

class CDC;
class CMenu;

class CWnd : public CCmdTarget
{
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;

    // Stands for the top of the stacking order in SetWindowPos.
    static const CWnd wndTop;

    // The object attached to |window|, or a wrapper the window keeps.
    static CWnd* FromHandle(HWND window);

    // Makes this object receive the messages of |window|.
    bool SubclassWindow(HWND window);
    HWND Detach();

    virtual bool DestroyWindow();

    // Called when the window this object is attached to has gone, however
    // it went; m_hWnd is already null.
    virtual void OnWindowGone() {}

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Queued for the event loop; see ::PostMessage.
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default handling of the message being handled now.
    LRESULT Default();

    // Children.
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;

    // Text.
    void SetWindowText(const char* text);
    int GetWindowText(char* buffer, int capacity) const;
    int GetWindowTextLength() const;
    void GetWindowText(CString& text) const;

    // Geometry, in pixels: window rectangles in screen coordinates, client
    // rectangles from 0,0.
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    bool SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);

    // State.
    bool ShowWindow(int command);
    bool IsWindowVisible() const;
    bool IsIconic() const;
    bool EnableWindow(bool enable = true);
    bool IsWindowEnabled() const;
    static CWnd* GetFocus();
    // Gives this window the keyboard focus; returns the window that had it.
    CWnd* SetFocus();
    DWORD GetStyle() const;
    DWORD GetExStyle() const;

    // Icons, menus, drawing.
    HICON SetIcon(HICON icon, bool big);
    CMenu* GetSystemMenu(bool revert) const;
    bool SetMenu(CMenu* menu);
    // Keys of |table| send its commands to the window while it has the
    // focus (see accelerators.h); null for none. The table stays the
    // caller's and must outlive the window or be replaced.
    bool SetAccelerators(HACCEL table);
    CDC* GetDC();
    int ReleaseDC(CDC* dc);

    int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);

    // Handlers the message maps may name; each does the default handling.
    void OnSysCommand(UINT id, LPARAM lParam);
    void OnPaint();
    HICON OnQueryDragIcon();
    void OnSize(UINT type, int cx, int cy);
    void OnSizing(UINT edge, LPRECT rect);

protected:
    // WM_COMMAND: the message map first, then the owner chain's targets.
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);

    // The handlers of window messages, which only a window's maps hold.
    bool CallHandler(const MessageMapEntry& entry, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    struct CurrentMessage
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    CurrentMessage m_current = {0, 0, 0};
};

// Screen and icon metrics.
int GetSystemMetrics(int index);
