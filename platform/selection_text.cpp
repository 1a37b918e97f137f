/*
 * Falls back to the clipboard also when the selection holds only white space; the text is returned
 * untrimmed, as UTF-8.
 */
#include "selection_text.h"

#include <QApplication>
#include <QClipboard>

std::string SelectionOrClipboardText()
{
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard)
        return std::string();
    QString text;
    if (clipboard->supportsSelection())
        text = clipboard->text(QClipboard::Selection);
    if (text.trimmed().isEmpty())
        text = clipboard->text(QClipboard::Clipboard);
    return text.toStdString();
}
