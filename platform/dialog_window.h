#pragma once

// A dialog's window, built from a dialog template: an outer frame, an
// optional menu bar at its top, and the client area below it holding the
// controls. The menu bar, like the title bar, is outside the client area.
//
// The children are kept in their stacking order, which is also the order
// Tab moves the focus in: the template's order at first, changed by
// SetWindowPos.

#include "control_factory.h"
#include "platform_window.h"

#include <vector>

struct DialogTemplate;
class ButtonWindow;
class ControlWindow;
class DialogFrame;
class QMenuBar;
class QToolButton;

class DialogWindow : public PlatformWindow
{
public:
    DialogWindow(const DialogTemplate& dialog, PlatformWindow* owner);
    ~DialogWindow() override;

    QWidget* Widget() const override;
    QWidget* ClientWidget() const override;
    bool IsTopLevel() const override { return true; }
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowText() override;
    PlatformWindow* FindChild(int id) const override;
    void SetEnabled(bool enabled) override;
    bool IsEnabled() const override;

    // Called once the frame has been shown, and on each resize of it.
    void Shown();
    void FrameResized();

    // Tab follows the new order too.
    void Restack(PlatformWindow* child, PlatformWindow* after) override;

    // Gives the focus to the first control in the stacking order that is a
    // tab stop, visible and enabled, unless a control has it already.
    void FocusFirstTabStop();

    // The controls in their template's order.
    const Controls& Children() const { return m_children; }

    // The id Enter sends: the default push button's, else IDOK.
    int DefaultCommand() const;

    // The radio button an arrow key moves to from |from|, in the stacking
    // order, among the radio buttons next to it there (a WS_GROUP control
    // or any other kind of control ends the run), wrapping round and
    // skipping hidden or disabled ones; null when there is none.
    ButtonWindow* RadioNeighbour(const ButtonWindow* from, bool forward) const;

    HMENU SystemMenu() const override { return m_systemMenu; }
    bool SetMenu(HMENU menu) override;
    // The table stays its owner's; the menus show its keys from now on.
    bool SetAccelerators(HACCEL table) override;
    HACCEL Accelerators() const override { return m_accelerators; }

    // Pops up the system menu at the window's top left corner.
    void ShowSystemMenu();

    // Sends WM_SIZE for the client area's present size, unless that size
    // was the last one sent (and not |evenIfSame|): Qt delivers a hidden
    // window's resizes when it shows, long after the window was told about
    // them.
    void SendSize(bool evenIfSame = false);

    // The window manager changed the frame round the window, and with it
    // the outer size the window's minimum and layout are reckoned in: the
    // minimum given again, and WM_SIZE again if a layout ran with the old
    // frame.
    void OuterSizeChanged();

    // Window managers resize windows themselves and never show the program
    // a proposed rectangle, so the window's WM_SIZING handler is asked
    // instead: for the smallest rectangle it accepts, which becomes the
    // window's minimum size and is given to the window system, and, where
    // nothing holds the window to that (no window manager), about the
    // sizes others ask for, which it may enlarge. Both start with the first
    // resize after the window shows.
    void ApplySizingLimits();
    void HoldMinimum();

    // Tells the window it is going away, so that no more messages are sent
    // while its widgets are torn down.
    bool Destroying() const { return m_destroying; }

private:
    void ApplyStackingOrder();
    void FillMenus();
    // The outer size less the client area's: frame and menu bar.
    QSize NonClientSize() const;
    void UpdateIcons();
    // The outer rectangle the sizing handler makes of |proposed|.
    RECT AskSizing(RECT proposed);
    // The frame size it makes of a frame size |asked|, the window staying
    // where it is.
    QSize SizeAccepted(QSize asked);

    // The frame goes with its owner's frame if that goes first.
    QPointer<DialogFrame> m_frame;
    QPointer<QWidget> m_client;
    QMenuBar* m_menuBar = nullptr;
    QToolButton* m_systemButton = nullptr;
    Controls m_children;
    std::vector<ControlWindow*> m_stacking;
    HMENU m_systemMenu = nullptr;
    HMENU m_menu = nullptr;
    HACCEL m_accelerators = nullptr;
    bool m_destroying = false;
    bool m_sizingLive = false;
    // The frame's size when it showed.
    QSize m_shownSize;
    UINT m_lastSizeKind = SIZE_RESTORED;
    QSize m_lastSize;
    QSize m_lastNonClientSize;
};
