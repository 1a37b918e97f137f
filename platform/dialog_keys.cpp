/*
 * Watches the key presses of the whole application and turns those aimed at a dialog into its
 * messages. HandleKey tests them in a fixed order: accelerators, Alt+Space, then Escape and Enter
 * without modifiers. Returning true uses the key up, so the focused widget never sees it; false
 * lets Qt deliver it as usual.
 */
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
        // The widget's top-level window must be the dialog's own frame; keys in a separate one,
        // such as a popup menu, pass through.
        auto* dialog = dynamic_cast<DialogWindow*>(WindowOfWidget(widget->window()));
        if (!dialog || dialog->Widget() != widget->window())
            return false;
        return HandleKey(dialog, WindowOfWidget(widget), static_cast<QKeyEvent*>(event));
    }

private:
    static bool HandleKey(DialogWindow* dialog, PlatformWindow* focus, QKeyEvent* key)
    {
        // Enter on the keypad carries the keypad flag, which would otherwise fail the test for no
        // modifiers below.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // Tried first, so a table entry for Escape or Enter overrides the key's usual meaning. The
        // 1 in the high word marks an accelerator, where a menu command has 0.
        if (const UINT command = FindAccelerator(
                dialog->Accelerators(), key->key(), modifiers.testFlag(Qt::ControlModifier),
                modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::AltModifier))) {
            SendMessage(dialog, WM_COMMAND, MAKEWPARAM(command, 1), 0);
            return true;
        }
        if (key->key() == Qt::Key_Space && modifiers == Qt::AltModifier) {
            dialog->ShowSystemMenu();
            return true;
        }
        if (modifiers != Qt::NoModifier)
            return false;
        if (key->key() == Qt::Key_Escape) {
            SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return true;
        }
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // The low style bits mean different things for each class, so the bit counts only on an
        // edit control, which then gets Enter as a line break.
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
        // Without a control of that id the command is still sent, so Enter gives IDOK even in a
        // dialog with no such button.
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
