#include "message_box.h"

#include "platform_window.h"
#include "test_seam.h"
#include "text_codec.h"
#include "win_app.h"

#include <QApplication>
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

} // namespace

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    const std::string shownCaption = caption ? caption : AfxGetAppName();
    if (const auto& answer = PlatformTestSeam::MessageBoxAnswer())
        return answer({owner, text ? text : "", shownCaption, type});

    QWidget* parent = IsWindow(owner) ? owner->Widget() : nullptr;
    // On the heap and watched: the owner may go while the box is open, and
    // take the box with it.
    QPointer<QMessageBox> box = new QMessageBox(IconFor(type), DecodeText(shownCaption),
                                                DecodeText(text ? text : ""), QMessageBox::NoButton, parent);
    const std::vector<ButtonChoice> choices = ButtonsFor(type);
    std::vector<QPushButton*> buttons;
    for (const ButtonChoice& choice : choices)
        buttons.push_back(box->addButton(choice.button));
    // Said outright: left to itself, Qt lets the platform theme's button
    // order decide, and the GTK theme's puts No first for Yes and No.
    const std::size_t named = (type & MB_DEFMASK) >> 8;
    box->setDefaultButton(buttons[std::min(named, buttons.size() - 1)]);
    box->exec();
    const QMessageBox::StandardButton pressed = box ? box->standardButton(box->clickedButton()) : QMessageBox::NoButton;
    delete box.data();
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
