/*
 * Shows static text in a word-wrapping QLabel, made once by the constructor and refilled by
 * ShowText from the control's bytes.
 */
#include "static_window.h"

#include "resource_types.h"
#include "text_codec.h"
#include "win_styles.h"

#include <QLabel>

namespace {

// Static text shows "&&" as "&" and drops a single "&" (a mnemonic mark).
QString WithoutMnemonics(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A "&" with a character after it is skipped and that character is kept unexamined:
        // "&Open" gives "Open" and "A&&B" gives "A&B".
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        else if (caption[i] == QLatin1Char('&'))
            continue;
        shown.append(caption[i]);
    }
    return shown;
}

} // namespace

StaticWindow::StaticWindow(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client)
    : ControlWindow(item, dialog)
{
    auto* label = new QLabel(client);
    label->setFocusPolicy(Qt::NoFocus);
    label->setWordWrap(true);
    // The type is a number under the mask, not a set of bits: SS_ICON (3) must not pass for
    // SS_CENTER (1), and falls to the left.
    label->setAlignment(Qt::AlignTop | ((style & SS_TYPEMASK) == SS_CENTER  ? Qt::AlignHCenter
                                        : (style & SS_TYPEMASK) == SS_RIGHT ? Qt::AlignRight
                                                                            : Qt::AlignLeft));
    Adopt(label);
    // ShowText finds the label through Widget(), so Adopt comes first.
    ShowText();
}

void StaticWindow::ShowText()
{
    if (auto* label = qobject_cast<QLabel*>(Widget()))
        label->setText(WithoutMnemonics(DecodeText(text)));
}
