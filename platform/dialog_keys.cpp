#include "dialog_keys.h"

#include "button_window.h"
#include "dialog_window.h"
#include "edit_window.h"
#include "win_styles.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>

namespace {

class DialogKeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(target);
        // The menu bar takes its own keys when a person moves through it.
        if (!widget || qobject_cast<QMenuBar*>(widget))
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* dialog = dynamic_cast<DialogWindow*>(WindowOfWidget(widget->window()));
        if (!dialog || dialog->Widget() != widget->window())
            return IsAltSpace(key);
        return HandleKey(dialog, WindowOfWidget(widget), key);
    }

private:
    // Alt+Space is the system menu's key. In the windows of others (message
    // boxes, the file dialog) it must never reach the focused button, which
    // would take the Space as a press: a quit question would answer Yes.
    static bool IsAltSpace(const QKeyEvent* key)
    {
        return key->key() == Qt::Key_Space && (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
    }

    // An arrow key on a radio button moves to the next one of its group
    // (or the one before), and an automatic one is clicked on the way, so
    // that it is chosen as by the mouse.
    static bool MoveInRadioGroup(DialogWindow* dialog, PlatformWindow* focus, int key)
    {
        const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
        if (!forward && key != Qt::Key_Left && key != Qt::Key_Up)
            return false;
        auto* radio = dynamic_cast<ButtonWindow*>(focus);
        if (!radio || !radio->IsRadioButton())
            return false;
        if (ButtonWindow* next = dialog->RadioNeighbour(radio, forward)) {
            next->Widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            if (next->Kind() == BS_AUTORADIOBUTTON)
                SendMessage(next, BM_CLICK, 0, 0);
        }
        return true;
    }

    static bool HandleKey(DialogWindow* dialog, PlatformWindow* focus, QKeyEvent* key)
    {
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (const UINT command = FindAccelerator(
                dialog->Accelerators(), key->key(), modifiers.testFlag(Qt::ControlModifier),
                modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::AltModifier))) {
            SendMessage(dialog, WM_COMMAND, MAKEWPARAM(command, 1), 0);
            return true;
        }
        if (IsAltSpace(key)) {
            dialog->ShowSystemMenu();
            return true;
        }
        if (modifiers != Qt::NoModifier)
            return false;
        if (MoveInRadioGroup(dialog, focus, key->key()))
            return true;
        if (key->key() == Qt::Key_Escape) {
            SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return true;
        }
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (focus && focus != dialog && (focus->style & ES_WANTRETURN) && dynamic_cast<EditWindow*>(focus))
            return false;
        auto* button = dynamic_cast<ButtonWindow*>(focus);
        if (button && button->IsPushButton()) {
            SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<UINT>(button->id), BN_CLICKED),
                        reinterpret_cast<LPARAM>(button));
            return true;
        }
        // A disabled default button takes no Enter.
        const int command = dialog->DefaultCommand();
        PlatformWindow* target = dialog->FindChild(command);
        if (target && target->Widget() && !target->Widget()->isEnabled())
            return true;
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<UINT>(command), BN_CLICKED), 0);
        return true;
    }
};

} // namespace

void InstallDialogKeys()
{
    // Never destroyed: the guard must not be torn down while the
    // application object, which exit() leaves standing, still holds the filter.
    static auto& filter = *new QPointer<DialogKeyFilter>();
    // Each dialog created calls this, but one filter is enough. The QPointer turns null when the
    // application object deletes the filter, so a later application gets a new one.
    if (filter || !qApp)
        return;
    filter = new DialogKeyFilter(qApp);
    qApp->installEventFilter(filter);
}
