#pragma once

// Driving dialogs in tests as a person would, without one: queued actions
// inside modal loops, keys and clicks on controls, menu choices, and
// answered message boxes.

#include "bounded_wait.h"
#include "framework.h"
#include "test_seam.h"

#include <QWidget>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QObject;
class QMenuBar;

// A control object of type Control over an existing control, for its
// operations only: it does not take the control's messages.
template <typename Control>
class ControlOf : public Control
{
public:
    explicit ControlOf(CWnd* window) { this->m_hWnd = window ? window->m_hWnd : nullptr; }
    ~ControlOf() override { this->m_hWnd = nullptr; }
};

// Runs |act| from the event loop once |ready| holds, asking again on every
// pass of the loop, so it can drive a modal loop that is yet to start.
// After |limit| the running test fails naming |what| and |giveUp| runs
// instead (by default it closes the active modal window), so that a modal
// loop |act| would have ended still ends. Nothing runs once |context| is
// gone.
void WhenReady(QObject* context, const std::string& what, std::function<bool()> ready, std::function<void()> act,
               std::function<void()> giveUp = {}, std::chrono::milliseconds limit = kWaitLimit);

// Runs |dialog| modally; |script| runs inside its loop once it shows. If the
// dialog is still open when the script returns, or has not shown within the
// wait limit, it is ended with -2. Returns DoModal's result.
std::intptr_t RunModal(CDialog& dialog, const std::function<void()>& script);

// The widget of a window.
QWidget* WidgetOf(const CWnd* window);
QWidget* WidgetOf(HWND window);

// Presses and releases |key| on the window's widget.
void PressKey(const CWnd* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Clicks the window's widget in its middle.
void Click(const CWnd* window);

// Clicks row |row| of a list box as a person would.
void ClickRow(CWnd* list, int row);

// Presses Tab |steps| times from the focused control; the ids of the
// controls the focus went to.
std::vector<int> TabWalk(int steps);

// The dialog's menu bar, or null.
QMenuBar* MenuBarOf(const CWnd* dialog);

// Chooses a menu command by the texts along its path ("&File", "&Quit"),
// opening each pop-up as a person would. False when there is no such item.
bool ChooseMenu(const CWnd* dialog, const std::vector<std::string>& path);

// The items of a menu as a person sees it, opened: their texts.
std::vector<std::string> MenuTexts(QMenu* menu);

// Records message boxes and answers each with |answer|.
class MessageBoxRecorder
{
public:
    explicit MessageBoxRecorder(int answer);
    ~MessageBoxRecorder();

    std::vector<PlatformTestSeam::MessageBoxRequest> boxes;
    int answer;
};

// The items of a list box, top to bottom.
std::vector<std::string> ListItems(CWnd* list);

// The visible top-level windows with this title.
std::vector<QWidget*> VisibleWindowsTitled(const QString& title);
