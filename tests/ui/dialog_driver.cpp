/*
 * Drives dialogs from inside their own modal loops: a zero-delay timer asks a condition on each
 * pass of the event loop, then runs a step once it holds, or a way out once a deadline has passed.
 * RunModal queues its script this way before DoModal blocks. The helpers for keys, clicks and
 * menus turn a window into its Qt widget through WidgetOf and deliver input to it directly, so
 * they are meant for a script running while that window exists. Message boxes are answered through
 * a handler that lives as long as its recorder.
 */
#include "dialog_driver.h"

#include "platform_window.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

struct PendingWait
{
    WaitDeadline deadline;
    std::function<bool()> ready;
    std::function<void()> act;
    std::function<void()> giveUp;
};

// Each timer fires once and is set again only while the wait is undecided, so exactly one of act
// and giveUp runs, once. The lambda's copy of the shared pointer keeps the wait alive between
// passes, and Qt drops the pending timer when context is destroyed.
void PollFromLoop(QObject* context, const std::shared_ptr<PendingWait>& wait)
{
    QTimer::singleShot(0, context, [context, wait] {
        // Readiness is asked before the deadline, so a condition that comes true on a late pass
        // still acts instead of giving up.
        if (wait->ready())
            wait->act();
        else if (wait->deadline.Expired())
            wait->giveUp();
        else
            PollFromLoop(context, wait);
    });
}

void CloseActiveModalWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
}

} // namespace

void WhenReady(QObject* context, const std::string& what, std::function<bool()> ready, std::function<void()> act,
               std::function<void()> giveUp, std::chrono::milliseconds limit)
{
    // Calling an empty std::function throws, so the default is put in before the wait is queued.
    if (!giveUp)
        giveUp = CloseActiveModalWindow;
    PollFromLoop(context, std::make_shared<PendingWait>(
                              PendingWait{WaitDeadline(what, limit), std::move(ready), std::move(act), std::move(giveUp)}));
}

std::intptr_t RunModal(CDialog& dialog, const std::function<void()>& script)
{
    // Its initialisation, which may handle window events itself, is over
    // once the dialog shows.
    const auto shown = [&dialog] { return IsWindow(dialog.m_hWnd) && dialog.IsWindowVisible(); };
    // The deadline can pass before the window exists, and then there is nothing to end.
    const auto end = [&dialog] {
        if (IsWindow(dialog.m_hWnd))
            dialog.EndDialog(-2);
    };
    // Nothing stays queued once this returns, even when the dialog could
    // not be made and its loop never ran.
    QObject thisRun;
    // This has to be queued before DoModal, which does not return until the dialog is over. The
    // lambdas hold references to locals, and thisRun, declared last, is destroyed before them.
    WhenReady(
        &thisRun, "the dialog to show", shown,
        [&] {
            script();
            // A script that has already closed the dialog keeps its own result; -2 is for one
            // still showing.
            if (shown())
                dialog.EndDialog(-2);
        },
        end);
    return dialog.DoModal();
}

QWidget* WidgetOf(HWND window)
{
    return IsWindow(window) ? window->Widget() : nullptr;
}

QWidget* WidgetOf(const CWnd* window)
{
    return window ? WidgetOf(window->m_hWnd) : nullptr;
}

void PressKey(const CWnd* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(WidgetOf(window), key, modifiers);
}

void Click(const CWnd* window)
{
    QWidget* widget = WidgetOf(window);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void ClickRow(CWnd* list, int row)
{
    auto* view = qobject_cast<QListView*>(WidgetOf(list));
    // The view lays out its items when events are next handled, as it
    // would have long before a person clicks.
    QApplication::processEvents();
    // visualRect answers in viewport coordinates, so a row scrolled out of sight must be brought
    // in first or the click would land outside the viewport.
    view->scrollTo(view->model()->index(row, 0));
    const QRect item = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
}

std::vector<int> TabWalk(int steps)
{
    std::vector<int> visited;
    for (int i = 0; i < steps; ++i) {
        // The focused widget is looked up anew for each press, since the last Tab moved it. The
        // starting control is not recorded, and 0 marks a step after which no window had the
        // focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        CWnd* focus = CWnd::GetFocus();
        visited.push_back(focus ? focus->GetDlgCtrlID() : 0);
    }
    return visited;
}

QMenuBar* MenuBarOf(const CWnd* dialog)
{
    QWidget* frame = WidgetOf(dialog);
    return frame ? frame->findChild<QMenuBar*>() : nullptr;
}

std::vector<std::string> MenuTexts(QMenu* menu)
{
    emit menu->aboutToShow();
    std::vector<std::string> texts;
    for (QAction* action : menu->actions())
        texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    return texts;
}

bool ChooseMenu(const CWnd* dialog, const std::vector<std::string>& path)
{
    QMenuBar* bar = MenuBarOf(dialog);
    if (!bar || path.empty())
        return false;
    QList<QAction*> actions = bar->actions();
    for (std::size_t level = 0; level < path.size(); ++level) {
        QAction* found = nullptr;
        // Texts are compared with their ampersands, and the last of several equal ones wins.
        for (QAction* action : actions) {
            if (action->text().toStdString() == path[level])
                found = action;
        }
        if (!found)
            return false;
        if (level + 1 == path.size()) {
            found->trigger();
            return true;
        }
        if (!found->menu())
            return false;
        // Slots on this signal may fill or update the pop-up, so it is sent before the actions are
        // read. For "&File", "&Quit" the first level ends here and the second triggers.
        emit found->menu()->aboutToShow();
        actions = found->menu()->actions();
    }
    return false;
}

MessageBoxRecorder::MessageBoxRecorder(int answerWith) : answer(answerWith)
{
    // The handler holds this, so the recorder must stay where it is while installed. It reads
    // answer at each request, so a test can change the reply between boxes.
    PlatformTestSeam::AnswerMessageBoxes([this](const PlatformTestSeam::MessageBoxRequest& request) {
        boxes.push_back(request);
        return answer;
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    // This clears the handler instead of putting an earlier one back, so the lifetimes of two
    // recorders must not overlap.
    PlatformTestSeam::AnswerMessageBoxes(nullptr);
}

std::vector<QWidget*> VisibleWindowsTitled(const QString& title)
{
    std::vector<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == title)
            found.push_back(widget);
    }
    return found;
}

std::vector<std::string> ListItems(CWnd* list)
{
    ControlOf<CListBox> box(list);
    std::vector<std::string> items;
    for (int i = 0; i < box.GetCount(); ++i)
        items.push_back(box.GetText(i).Str());
    return items;
}
