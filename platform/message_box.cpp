#include "message_box.h"

#include "dialog_keys.h"
#include "platform_window.h"
#include "test_seam.h"
#include "text_codec.h"
#include "win_app.h"
#include "window_manager_hints.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

struct ButtonChoice
{
    QMessageBox::StandardButton button;
    int result;
};

// The order counts: the default button is picked by its index in this list, and the last entry is
// the final fallback when the box closes without a button.
std::vector<ButtonChoice> ButtonsFor(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
        return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon IconFor(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Escape answers a box as on the original platform: with its Cancel answer,
// or the one answer of a box of one button. A box without either (Yes and
// No, Abort, Retry and Ignore) ignores it; Qt would take No.
bool EscapeAnswers(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_ABORTRETRYIGNORE:
        return false;
    default:
        return true;
    }
}

class PlatformMessageBox : public QMessageBox
{
public:
    PlatformMessageBox(Icon icon, const QString& caption, const QString& text, QWidget* parent, bool escapeAnswers)
        : QMessageBox(icon, caption, text, QMessageBox::NoButton, parent), m_escapeAnswers(escapeAnswers)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!m_escapeAnswers && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

private:
    bool m_escapeAnswers;
};

} // namespace

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    const std::string shownCaption = caption ? caption : AfxGetAppName();
    if (const auto& answer = PlatformTestSeam::MessageBoxAnswer())
        return answer({owner, text ? text : "", shownCaption, type});

    // Its keys are the layer's too (Alt+Space presses nothing), also
    // before any dialog has shown.
    InstallDialogKeys();
    QWidget* parent = IsWindow(owner) ? owner->Widget() : nullptr;
    // On the heap and watched: the owner may go while the box is open, and
    // take the box with it.
    QPointer<QMessageBox> box = new PlatformMessageBox(IconFor(type), DecodeText(shownCaption),
                                                       DecodeText(text ? text : ""), parent, EscapeAnswers(type));
    const std::vector<ButtonChoice> choices = ButtonsFor(type);
    std::vector<QPushButton*> buttons;
    for (const ButtonChoice& choice : choices)
        buttons.push_back(box->addButton(choice.button));
    // Said outright: left to itself, Qt lets the platform theme's button
    // order decide, and the GTK theme's puts No first for Yes and No.
    const std::size_t named = (type & MB_DEFMASK) >> 8;
    box->setDefaultButton(buttons[std::min(named, buttons.size() - 1)]);
    const QPointer<QWidget> ownerFrame = parent ? parent->window() : nullptr;
    box->exec();
    const QMessageBox::StandardButton pressed = box ? box->standardButton(box->clickedButton()) : QMessageBox::NoButton;
    delete box.data();
    ReturnFocusAfterModal(ownerFrame);
    for (const ButtonChoice& choice : choices) {
        if (choice.button == pressed)
            return choice.result;
    }
    // Closed without a button: the cancel answer when there is one.
    for (const ButtonChoice& choice : choices) {
        if (choice.result == IDCANCEL || choices.size() == 1)
            return choice.result;
    }
    return choices.back().result;
}

bool MessageBeep(UINT type)
{
    if (const PlatformTestSeam::BeepListener& listener = PlatformTestSeam::BeepHeard())
        listener(type);
    else
        QApplication::beep();
    return true;
}

int AfxMessageBox(const char* text, UINT type)
{
    return ShowMessageBox(nullptr, text, nullptr, type);
}
