#include "button_window.h"

#include "resource_types.h"
#include "text_codec.h"
#include "win_styles.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <type_traits>

namespace {

// A radio or check box whose state the program owns: a click does not
// toggle it by itself; the window decides, as the button's style says.
//
// Its caption is always shown whole. The program sizes such buttons by the
// number of characters of their captions, a rule made for a narrower font
// and a smaller box than the desktop's: where the caption does not fit
// beside the box, its letters are narrowed as far as it takes (to half
// their width at most), rather than cut.
template <typename Base>
class ManualButton : public Base
{
public:
    using Base::Base;

    void FitCaption()
    {
        if (!this->parentWidget())
            return;
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const QStyle::SubElement contents = std::is_same_v<Base, QRadioButton> ? QStyle::SE_RadioButtonContents
                                                                               : QStyle::SE_CheckBoxContents;
        const int room = this->style()->subElementRect(contents, &option, this).width();
        QString caption = option.text;
        caption.remove(QLatin1Char('&'));
        QFont font = this->parentWidget()->font();
        int stretch = 100;
        const int natural = QFontMetrics(font).horizontalAdvance(caption);
        if (natural > room && natural > 0) {
            stretch = std::max(kNarrowest, 100 * std::max(room, 0) / natural);
            // The narrowed advance is not quite proportional: step down
            // until it fits.
            for (font.setStretch(stretch); stretch > kNarrowest && QFontMetrics(font).horizontalAdvance(caption) > room;
                 font.setStretch(stretch))
                --stretch;
        }
        font.setStretch(stretch == 100 ? 0 : stretch);
        if (this->font().stretch() != font.stretch() || this->font().family() != font.family() ||
            this->font().pointSizeF() != font.pointSizeF())
            this->setFont(font);
    }

protected:
    void nextCheckState() override {}

    void resizeEvent(QResizeEvent* event) override
    {
        Base::resizeEvent(event);
        FitCaption();
    }

private:
    static constexpr int kNarrowest = 50;
};

// A flat push button as the original platform draws it: a one-pixel frame
// round a flat face, no three-dimensional edges, the caption nudged down and
// right while pressed. Qt's flat button shows no frame until hovered, which
// makes it look like a label.
class FlatPushButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QPalette& colours = palette();
        painter.fillRect(rect(), colours.color(QPalette::Button));
        // A pixel of the window's coordinates each side, also on screens
        // that scale them.
        const QColor frame = colours.color(QPalette::WindowText);
        painter.fillRect(0, 0, width(), 1, frame);
        painter.fillRect(0, height() - 1, width(), 1, frame);
        painter.fillRect(0, 0, 1, height(), frame);
        painter.fillRect(width() - 1, 0, 1, height(), frame);
        QRect caption = rect();
        if (isDown())
            caption.translate(1, 1);
        painter.setPen(colours.color(QPalette::ButtonText));
        painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, text());
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(3, 3, -3, -3);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
};

// Radio buttons, and push buttons with the notify style, tell their dialog
// about a double click as well as the clicks.
class DoubleClickNotifier : public QObject
{
public:
    DoubleClickNotifier(ButtonWindow* window, QObject* parent) : QObject(parent), m_window(window) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            SendMessage(m_window->parent, WM_COMMAND, MAKEWPARAM(static_cast<UINT>(m_window->id), BN_DOUBLECLICKED),
                        reinterpret_cast<LPARAM>(m_window));
        return false;
    }

private:
    ButtonWindow* m_window;
};

} // namespace

ButtonWindow::ButtonWindow(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client)
    : ControlWindow(item, dialog)
{
    QWidget* widget = nullptr;
    switch (Kind()) {
    case BS_GROUPBOX: {
        auto* box = new QGroupBox(client);
        box->setFocusPolicy(Qt::NoFocus);
        // A group box lies over the controls it frames; clicks go through.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget = box;
        break;
    }
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
        widget = new ManualButton<QCheckBox>(client);
        break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: {
        auto* radio = new ManualButton<QRadioButton>(client);
        radio->setAutoExclusive(false);
        widget = radio;
        break;
    }
    default: {
        auto* push = (style & BS_FLAT) ? new FlatPushButton(client) : new QPushButton(client);
        push->setFlat(style & BS_FLAT);
        push->setDefault(Kind() == BS_DEFPUSHBUTTON);
        push->setAutoDefault(false);
        widget = push;
        break;
    }
    }
    Adopt(widget);
    if (QAbstractButton* button = Button()) {
        button->setCheckable(!IsPushButton());
        QObject::connect(button, &QAbstractButton::clicked, button, [this] { OnClicked(); });
        if (IsRadioButton() || (IsPushButton() && (style & BS_NOTIFY)))
            button->installEventFilter(new DoubleClickNotifier(this, button));
    }
    ShowText();
}

DWORD ButtonWindow::Kind() const
{
    return style & BS_TYPEMASK;
}

bool ButtonWindow::IsPushButton() const
{
    return Kind() == BS_PUSHBUTTON || Kind() == BS_DEFPUSHBUTTON;
}

bool ButtonWindow::IsRadioButton() const
{
    return Kind() == BS_RADIOBUTTON || Kind() == BS_AUTORADIOBUTTON;
}

QAbstractButton* ButtonWindow::Button() const
{
    return qobject_cast<QAbstractButton*>(Widget());
}

void ButtonWindow::ShowText()
{
    const QString caption = DecodeText(text);
    if (QAbstractButton* button = Button()) {
        button->setText(caption);
        if (auto* radio = dynamic_cast<ManualButton<QRadioButton>*>(button))
            radio->FitCaption();
        else if (auto* check = dynamic_cast<ManualButton<QCheckBox>*>(button))
            check->FitCaption();
    } else if (auto* box = qobject_cast<QGroupBox*>(Widget()))
        box->setTitle(caption);
}

void ButtonWindow::OnClicked()
{
    switch (Kind()) {
    case BS_AUTORADIOBUTTON:
        CheckInGroup();
        break;
    case BS_AUTOCHECKBOX:
        DefaultProc(BM_SETCHECK, m_checked ? BST_UNCHECKED : BST_CHECKED, 0);
        break;
    default:
        break;
    }
    Notify(BN_CLICKED);
}

void ButtonWindow::CheckInGroup()
{
    DefaultProc(BM_SETCHECK, BST_CHECKED, 0);
    // The other automatic radio buttons of the dialog are unchecked: the
    // dialogs here hold one group of them at most.
    QWidget* client = Widget()->parentWidget();
    const QList<QAbstractButton*> siblings = client->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    for (QAbstractButton* sibling : siblings) {
        auto* other = dynamic_cast<ButtonWindow*>(WindowOfWidget(sibling));
        if (other && other != this && other->Kind() == BS_AUTORADIOBUTTON && other->parent == parent)
            other->DefaultProc(BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

LRESULT ButtonWindow::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case BM_SETCHECK:
        m_checked = wParam == static_cast<WPARAM>(BST_CHECKED);
        if (QAbstractButton* button = Button(); button && button->isCheckable())
            button->setChecked(m_checked);
        return 0;
    case BM_GETCHECK:
        return m_checked ? BST_CHECKED : BST_UNCHECKED;
    case BM_CLICK:
        if (QAbstractButton* button = Button())
            button->click();
        return 0;
    }
    return ControlWindow::DefaultProc(message, wParam, lParam);
}
