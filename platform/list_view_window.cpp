/*
 * Answers the list view messages on a QListWidget, which holds the texts, check states and
 * selection itself; only the extended style is kept here. That style decides whether items carry
 * check boxes, so changing it updates the items present, and later insertions follow it. States
 * travel as bit fields, with a mask saying which bits a message sets or wants back.
 */
#include "list_view_window.h"

#include "text_codec.h"

#include <QListWidget>

#include <cstring>

ListViewWindow::ListViewWindow(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client)
    : ControlWindow(item, dialog)
{
    auto* list = new QListWidget(client);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets Qt measure one item and use its size for the rest, which keeps long lists quick to lay
    // out.
    list->setUniformItemSizes(true);
    Adopt(list);
}

QListWidget* ListViewWindow::List() const
{
    // The unchecked cast rests on the constructor having adopted a QListWidget.
    return static_cast<QListWidget*>(Widget());
}

void ListViewWindow::SetCheckBoxes(bool on)
{
    for (int row = 0; row < List()->count(); ++row) {
        QListWidgetItem* item = List()->item(row);
        if (on) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Only items without a check state get one, so setting the style again keeps existing
            // ticks.
            if (!item->data(Qt::CheckStateRole).isValid())
                item->setCheckState(Qt::Unchecked);
        } else {
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            // Qt draws a box wherever this role holds a value, so dropping the flag alone would
            // leave it visible.
            item->setData(Qt::CheckStateRole, QVariant());
        }
    }
}

LRESULT ListViewWindow::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    QListWidget* list = List();
    const bool checkBoxes = (m_extendedStyle & LVS_EX_CHECKBOXES) != 0;
    switch (message) {
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD previous = m_extendedStyle;
        const DWORD mask = wParam ? static_cast<DWORD>(wParam) : ~DWORD{0};
        // Only bits in the mask change, and a wParam of 0 means all of them. Style 5 with mask 4
        // and value 0 becomes 1.
        m_extendedStyle = (m_extendedStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
        SetCheckBoxes((m_extendedStyle & LVS_EX_CHECKBOXES) != 0);
        return static_cast<LRESULT>(previous);
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return static_cast<LRESULT>(m_extendedStyle);
    case LVM_GETITEMCOUNT:
        return list->count();
    case LVM_INSERTITEMA: {
        const auto* asked = reinterpret_cast<const LVITEMA*>(lParam);
        if (!asked)
            return -1;
        // A position outside the list appends.
        const int row = asked->iItem < 0 || asked->iItem > list->count() ? list->count() : asked->iItem;
        auto* item = new QListWidgetItem(DecodeText((asked->mask & LVIF_TEXT) && asked->pszText ? asked->pszText : ""));
        if (checkBoxes) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        list->insertItem(row, item);
        return row;
    }
    case LVM_DELETEALLITEMS:
        list->clear();
        return TRUE;
    case LVM_SETITEMSTATE: {
        const auto* asked = reinterpret_cast<const LVITEMA*>(lParam);
        if (!asked)
            return FALSE;
        // Item -1 is every item.
        const int first = static_cast<int>(wParam) < 0 ? 0 : static_cast<int>(wParam);
        const int last = static_cast<int>(wParam) < 0 ? list->count() - 1 : first;
        // Also catches item -1 on an empty list, where first is 0 and so is the count.
        if (first >= list->count())
            return FALSE;
        for (int row = first; row <= last; ++row) {
            QListWidgetItem* item = list->item(row);
            if ((asked->stateMask & LVIS_STATEIMAGEMASK) && checkBoxes) {
                const UINT image = asked->state & LVIS_STATEIMAGEMASK;
                // State image 2 is ticked and any other is not; LVM_GETITEMSTATE answers with 2 or
                // 1 to match.
                item->setCheckState(image == INDEXTOSTATEIMAGEMASK(2) ? Qt::Checked : Qt::Unchecked);
            }
            if (asked->stateMask & LVIS_SELECTED)
                item->setSelected((asked->state & LVIS_SELECTED) != 0);
            // Focus can be given but not taken away, and NoUpdate keeps the selection as it is.
            if ((asked->stateMask & LVIS_FOCUSED) && (asked->state & LVIS_FOCUSED))
                list->setCurrentRow(row, QItemSelectionModel::NoUpdate);
        }
        return TRUE;
    }
    case LVM_GETITEMSTATE: {
        const int row = static_cast<int>(wParam);
        if (row < 0 || row >= list->count())
            return 0;
        QListWidgetItem* item = list->item(row);
        UINT state = 0;
        if (checkBoxes)
            state |= INDEXTOSTATEIMAGEMASK(item->checkState() == Qt::Checked ? 2 : 1);
        if (item->isSelected())
            state |= LVIS_SELECTED;
        if (list->currentRow() == row)
            state |= LVIS_FOCUSED;
        // Here lParam is the mask of the bits the caller wants.
        return static_cast<LRESULT>(state & static_cast<UINT>(lParam));
    }
    case LVM_GETITEMTEXTA: {
        const int row = static_cast<int>(wParam);
        auto* asked = reinterpret_cast<LVITEMA*>(lParam);
        if (!asked || !asked->pszText || asked->cchTextMax <= 0 || row < 0 || row >= list->count())
            return 0;
        const std::string text = EncodeText(list->item(row)->text());
        // cchTextMax counts the terminator: with 4, "hello" is cut to "hel" and 3 is returned.
        const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(asked->cchTextMax - 1));
        std::memcpy(asked->pszText, text.data(), copied);
        asked->pszText[copied] = '\0';
        return static_cast<LRESULT>(copied);
    }
    }
    return ControlWindow::DefaultProc(message, wParam, lParam);
}
