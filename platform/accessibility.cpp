/*
 * Describes the dialogs' widgets to screen readers through a Qt accessibility factory. A group box
 * and its buttons stand side by side in the dialog's template, so the tree is rearranged: the
 * client area leaves grouped buttons out, the group box offers them as children, and each button
 * names the group as its parent. All of this rests on GroupBoxOf, which keeps the three views in
 * agreement. LayerInterface picks the interface for a widget, and InstallAccessibility registers
 * it with Qt.
 */
#include "accessibility.h"

#include "button_window.h"
#include "dialog_frame.h"
#include "dialog_window.h"
#include "platform_window.h"
#include "text_codec.h"
#include "win_styles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>

#include <vector>

namespace {

ButtonWindow* ButtonOf(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget ? dynamic_cast<ButtonWindow*>(WindowOfWidget(widget)) : nullptr;
}

bool IsGroupBox(const ButtonWindow* button)
{
    return button && button->Kind() == BS_GROUPBOX;
}

// Null is no state button, so callers can pass the result of a failed cast straight in.
bool IsStateButton(const ButtonWindow* button)
{
    return button && !button->IsPushButton() && !IsGroupBox(button);
}

// The group box a radio or check box stands in: the one before it in its
// dialog's template with nothing but such buttons between, as templates
// are written. Null for none.
ButtonWindow* GroupBoxOf(const ButtonWindow* button)
{
    auto* dialog = dynamic_cast<DialogWindow*>(button->parent);
    if (!dialog)
        return nullptr;
    ButtonWindow* group = nullptr;
    // A group box becomes the current group, a state button leaves it standing, and any other
    // control ends it. For group, radio, edit field, radio, the first radio belongs to the group
    // and the second to none.
    for (const std::unique_ptr<ControlWindow>& control : dialog->Children()) {
        auto* other = dynamic_cast<ButtonWindow*>(control.get());
        if (other == button)
            return group;
        if (IsGroupBox(other))
            group = other;
        else if (!IsStateButton(other))
            group = nullptr;
    }
    return nullptr;
}

// The buttons that stand in |group|, in template order.
std::vector<ButtonWindow*> ButtonsIn(const ButtonWindow* group)
{
    // Asks GroupBoxOf about each state button instead of walking on from the group, so that parent
    // and children follow the same rule.
    std::vector<ButtonWindow*> buttons;
    auto* dialog = dynamic_cast<DialogWindow*>(group->parent);
    if (!dialog)
        return buttons;
    for (const std::unique_ptr<ControlWindow>& control : dialog->Children()) {
        auto* button = dynamic_cast<ButtonWindow*>(control.get());
        if (IsStateButton(button) && GroupBoxOf(button) == group)
            buttons.push_back(button);
    }
    return buttons;
}

QAccessibleInterface* InterfaceOf(const PlatformWindow* window)
{
    return window && window->Widget() ? QAccessible::queryAccessibleInterface(window->Widget()) : nullptr;
}

// A radio button or a check box whose state its dialog owns.
class StateButtonAccessible : public QAccessibleWidget
{
public:
    // The widget must belong to a ButtonWindow, which LayerInterface checks first: its kind is
    // read without a null test.
    explicit StateButtonAccessible(QWidget* widget)
        : QAccessibleWidget(widget,
                            ButtonOf(widget)->IsRadioButton() ? QAccessible::RadioButton : QAccessible::CheckBox)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // A name set through SetAccessibleName wins. Otherwise the caption serves, without its
        // mnemonic marks: "&Whole word" is read as "Whole word".
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Button()->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        // QAccessibleWidget knows nothing of check marks, so both flags are added, read from the
        // button at each call because the dialog may change it at any time.
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }

    QAccessibleInterface* parent() const override
    {
        // Has to mirror GroupBoxAccessible::child; otherwise a reader that steps into the group
        // and back up would land somewhere else.
        if (ButtonWindow* group = GroupBoxOf(ButtonOf(widget())))
            return InterfaceOf(group);
        return QAccessibleWidget::parent();
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related = QAccessibleWidget::relations(match);
        // |match| is a set of flags, hence the bit test. The group answers with the opposite
        // relation, Labelled, for each of its buttons.
        if (match & QAccessible::Label) {
            if (QAccessibleInterface* group = InterfaceOf(GroupBoxOf(ButtonOf(widget()))))
                related.append({group, QAccessible::Label});
        }
        return related;
    }

    // A click, never a toggle of its own: the dialog decides what is
    // checked, as for the mouse.
    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        // Enabled is tested again, since the button may have been disabled after its actions were
        // listed.
        if (action == pressAction() && widget()->isEnabled())
            Button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The cast is unchecked: a state button's widget has to be a QAbstractButton.
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A group box: a grouping named by its caption, holding its buttons.
class GroupBoxAccessible : public QAccessibleWidget
{
public:
    explicit GroupBoxAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Grouping) {}

    QString text(QAccessible::Text kind) const override
    {
        // The caption is the ButtonWindow's own text, which must be decoded for Qt, unlike a state
        // button's, which is taken from its widget.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return DecodeText(ButtonOf(widget())->text).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return static_cast<int>(Buttons().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const std::vector<ButtonWindow*> buttons = Buttons();
        return index >= 0 && index < static_cast<int>(buttons.size()) ? InterfaceOf(buttons[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<ButtonWindow*> buttons = Buttons();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // Children are matched by their widget, which identifies them whichever interface
            // object the caller holds.
            if (child && child->object() == buttons[i]->Widget())
                return static_cast<int>(i);
        }
        return -1;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            for (ButtonWindow* button : Buttons())
                related.append({InterfaceOf(button), QAccessible::Labelled});
        }
        return related;
    }

private:
    // Worked out afresh at each call, so counts and indexes hold only until the dialog's controls
    // change.
    std::vector<ButtonWindow*> Buttons() const { return ButtonsIn(ButtonOf(widget())); }
};

// The client area of a dialog: its controls, less the buttons a group box
// holds, which are the group's children, and less those the dialog hid
// (the About sheet's OK button), which are not there for the person.
class ClientAreaAccessible : public QAccessibleWidget
{
public:
    explicit ClientAreaAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // An object that is no widget casts to null, which the list never holds, so it gives -1
        // too.
        return child ? static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> Children() const
    {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // isHidden, unlike a test for not visible, keeps controls that are out of sight only
            // because an ancestor is not shown.
            if (!child || child->isWindow() || child->isHidden() || qobject_cast<QMenu*>(child))
                continue;
            ButtonWindow* button = ButtonOf(child);
            if (IsStateButton(button) && GroupBoxOf(button))
                continue;
            children.append(child);
        }
        return children;
    }
};

// Null means the widget is not one of these kinds and leaves it to Qt's own interfaces; push
// buttons go that way.
QAccessibleInterface* LayerInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // A dialog's frame is the window a screen reader lists: a frame, named
    // by its title.
    if (dynamic_cast<DialogFrame*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (dynamic_cast<DialogClientArea*>(widget))
        return new ClientAreaAccessible(widget);
    ButtonWindow* button = ButtonOf(widget);
    // Only the widget that is the button window's own gets its interface; another one leading to
    // the same window would otherwise appear as a second button.
    if (!button || button->Widget() != widget)
        return nullptr;
    if (IsGroupBox(button))
        return new GroupBoxAccessible(widget);
    if (IsStateButton(button))
        return new StateButtonAccessible(widget);
    return nullptr;
}

} // namespace

void SetAccessibleName(HWND control, const char* name)
{
    // A null name counts as empty, and an empty name makes the text methods above fall back to the
    // caption.
    if (IsWindow(control) && control->Widget())
        control->Widget()->setAccessibleName(DecodeText(name ? name : ""));
}

void InstallAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(LayerInterface);
}
