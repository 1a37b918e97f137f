#pragma once

// What a window handle points at. Each window of the program, dialog or
// control, is one of these: the Qt widget that does the real work, the
// window's id, styles and text, and the framework object attached
// to it, which sees its messages first.
//
// Handles stay valid until the window is destroyed; a destroyed handle is
// recognised by IsWindow and ignored by the calls that take one.

#include "accelerators.h"
#include "win_styles.h"
#include "window_api.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

class CWnd;

struct PlatformWindow
{
    PlatformWindow(DWORD style, DWORD exStyle, int id, PlatformWindow* parent);
    virtual ~PlatformWindow();
    PlatformWindow(const PlatformWindow&) = delete;
    PlatformWindow& operator=(const PlatformWindow&) = delete;

    // The widget that is the window; for a dialog, its outer frame.
    virtual QWidget* Widget() const = 0;

    // The widget holding the children and the client area; the window
    // itself for a control.
    virtual QWidget* ClientWidget() const { return Widget(); }

    // What the window's class does with a message nobody else handled.
    virtual LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Shows the window's text in its widget.
    virtual void ShowText() {}

    // The child with |id|, or null. Only dialogs have children.
    virtual PlatformWindow* FindChild(int /*id*/) const { return nullptr; }

    // Whether the window takes the user's input (WS_DISABLED off).
    virtual void SetEnabled(bool enabled);
    virtual bool IsEnabled() const;

    // True for a window of its own on the screen (a dialog), false for the
    // controls and pages inside one.
    virtual bool IsTopLevel() const { return false; }

    // The menu bar and the system menu; only a dialog has them. SetMenu is
    // false for a window that cannot show a menu bar.
    virtual bool SetMenu(HMENU /*menu*/) { return false; }
    virtual HMENU SystemMenu() const { return nullptr; }

    // The keys that send commands to the window; only a dialog has them.
    // False for a window that cannot take them.
    virtual bool SetAccelerators(HACCEL /*table*/) { return false; }
    virtual HACCEL Accelerators() const { return nullptr; }

    // Moves the child |child| to the top of this window's stacking order
    // (|after| null) or directly below |after|. Windows whose children have
    // no order of their own ignore it.
    virtual void Restack(PlatformWindow* /*child*/, PlatformWindow* /*after*/) {}

    DWORD style;
    DWORD exStyle;
    const int id;
    PlatformWindow* const parent;

    // The bytes of the window's text exactly as they were set.
    std::string text;

    // The framework object that receives this window's messages, if any.
    CWnd* attached = nullptr;

    // A wrapper handed out for windows nobody attached an object to.
    std::unique_ptr<CWnd> wrapper;

    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
};

// The window whose widget is |widget| or contains it, or null.
PlatformWindow* WindowOfWidget(const QWidget* widget);

// Records |window| as the window of |widget| (and its children).
void BindWidget(QWidget* widget, PlatformWindow* window);
