#include "edit_window.h"

#include "resource_types.h"
#include "text_codec.h"
#include "win_styles.h"

#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

namespace {

Qt::ScrollBarPolicy PolicyFor(bool scrollBar, bool autoScroll)
{
    return scrollBar || autoScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

} // namespace

EditWindow::EditWindow(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client)
    : ControlWindow(item, dialog)
{
    const bool readOnly = style & ES_READONLY;
    if (style & ES_MULTILINE) {
        auto* editor = new QTextEdit(client);
        editor->setAcceptRichText(false);
        editor->setReadOnly(readOnly);
        // Without automatic horizontal scrolling a multi-line box wraps. A
        // read-only one without a horizontal scroll bar wraps too: it is
        // there to be read, and what went past its right edge could not
        // be reached (nor seen at a larger font).
        const bool wraps = !(style & ES_AUTOHSCROLL) || (readOnly && !(style & WS_HSCROLL));
        editor->setLineWrapMode(wraps ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
        editor->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        editor->setVerticalScrollBarPolicy(PolicyFor(style & WS_VSCROLL, style & ES_AUTOVSCROLL));
        editor->setHorizontalScrollBarPolicy(wraps ? Qt::ScrollBarAlwaysOff
                                                   : PolicyFor(style & WS_HSCROLL, style & ES_AUTOHSCROLL));
        // Each line takes the direction of its own text, so that an Arabic
        // or Hebrew line reads from the right among English ones.
        QTextOption lines = editor->document()->defaultTextOption();
        lines.setTextDirection(Qt::LayoutDirectionAuto);
        editor->document()->setDefaultTextOption(lines);
        editor->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
        if (readOnly)
            editor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        QObject::connect(editor, &QTextEdit::textChanged, editor, [this, editor] {
            if (m_showing)
                return;
            QString typed = editor->toPlainText();
            typed.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
            text = EncodeText(typed);
        });
        Adopt(editor);
    } else {
        auto* editor = new QLineEdit(client);
        editor->setReadOnly(readOnly);
        editor->setFrame(style & WS_BORDER);
        QObject::connect(editor, &QLineEdit::textEdited, editor,
                         [this](const QString& typed) { text = EncodeText(typed); });
        Adopt(editor);
    }
    ShowText();
}

void EditWindow::ShowText()
{
    m_showing = true;
    QString shown = DecodeText(text);
    if (auto* editor = qobject_cast<QTextEdit*>(Widget())) {
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        editor->setPlainText(shown);
    } else if (auto* line = qobject_cast<QLineEdit*>(Widget())) {
        line->setText(shown);
    }
    m_showing = false;
}
