#include "dialog_window.h"

#include "button_window.h"
#include "control_factory.h"
#include "control_window.h"
#include "dialog_frame.h"
#include "dialog_units.h"
#include "icon.h"
#include "menu.h"
#include "resource_types.h"
#include "text_codec.h"
#include "win_app.h"
#include "win_messages.h"
#include "win_styles.h"
#include "window_manager_hints.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace {

// A window with an owner is a dialog to the window system: Qt then marks
// it transient for its owner (WM_TRANSIENT_FOR on X11), so that a window
// manager keeps it above its owner and minimises and restores the two
// together; a plain window of its own could be minimised away from an
// owner that takes no input while it is open.
Qt::WindowFlags FlagsFor(DWORD style, bool owned)
{
    Qt::WindowFlags flags = owned ? Qt::Dialog : Qt::Window;
    if (!(style & WS_CAPTION))
        return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// Every dialog window, so that an owner can take its owned windows along.
// Never destroyed: a dialog may still go after exit() has begun.
std::vector<DialogWindow*>& LiveDialogs()
{
    static auto* dialogs = new std::vector<DialogWindow*>();
    return *dialogs;
}

HMENU NewSystemMenu()
{
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, SC_RESTORE, "&Restore");
    AppendMenuA(menu, MF_STRING, SC_MINIMIZE, "Mi&nimize");
    AppendMenuA(menu, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    return menu;
}

// A disabled dialog takes no input from the user, yet draws its children
// as they are: Qt's own disabling would grey them all.
class DisabledDialogInput : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
            break;
        default:
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        const PlatformWindow* window = widget ? WindowOfWidget(widget->window()) : nullptr;
        return window && window->IsTopLevel() && (window->style & WS_DISABLED);
    }
};

void WatchDisabledDialogs()
{
    static DisabledDialogInput* filter = nullptr;
    if (!filter) {
        filter = new DisabledDialogInput;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
}

// The window manager's frame round a dialog changed, and with it the
// outer size the layout subtracts: maximising under openbox drops the
// borders after the new size has come. The layout runs again then, from
// the final sizes.
void FrameExtentsChanged(QWidget* frame)
{
    auto* dialog = dynamic_cast<DialogWindow*>(WindowOfWidget(frame));
    if (dialog && dialog->Widget() == frame && !dialog->Destroying())
        dialog->OuterSizeChanged();
}

} // namespace

DialogWindow::DialogWindow(const DialogTemplate& dialog, PlatformWindow* owner)
    : PlatformWindow(dialog.style, dialog.exStyle, 0, owner), m_frame(new DialogFrame(this))
{
    text = dialog.caption ? dialog.caption : "";
    BindWidget(m_frame, this);
    if (owner && owner->Widget())
        m_frame->setParent(owner->Widget()->window(), FlagsFor(style, true));
    else
        m_frame->setWindowFlags(FlagsFor(style, false));

    const QFont font = TemplateFont(dialog.fontName, dialog.fontPointSize);
    m_frame->setFont(font);
    const DialogBaseUnits units = BaseUnitsOf(font);

    m_client = new DialogClientArea(this, m_frame);
    BindWidget(m_client, this);
    m_client->setFocusPolicy(Qt::NoFocus);

    // The template gives the client area's size; the frame is as large,
    // until a menu bar takes its share of it.
    const QRect area = DialogUnitsToPixels(dialog.x, dialog.y, dialog.cx, dialog.cy, units);
    m_frame->resize(area.size());
    QPoint origin(0, 0);
    if (owner && owner->ClientWidget())
        origin = owner->ClientWidget()->mapToGlobal(QPoint(0, 0));
    m_frame->move(origin + area.topLeft());
    if (!(style & WS_THICKFRAME))
        m_frame->setFixedSize(area.size());
    m_frame->SetParts(nullptr, m_client);
    m_lastSize = m_client->size();

    m_children = CreateControls(dialog.items, dialog.itemCount, this, m_client, units);
    for (const std::unique_ptr<ControlWindow>& child : m_children)
        m_stacking.push_back(child.get());
    ApplyStackingOrder();

    if (style & WS_SYSMENU)
        m_systemMenu = NewSystemMenu();
    WatchDisabledDialogs();
    WatchFrameExtents(FrameExtentsChanged);
    // A window that starts disabled does not take the focus when it shows.
    m_frame->setAttribute(Qt::WA_ShowWithoutActivating, (style & WS_DISABLED) != 0);
    ShowText();
    LiveDialogs().push_back(this);
}

DialogWindow::~DialogWindow()
{
    m_destroying = true;
    LiveDialogs().erase(std::remove(LiveDialogs().begin(), LiveDialogs().end(), this), LiveDialogs().end());
    // Windows this one owns go first: Qt would delete their frames with
    // this one's, and leave their handles behind.
    for (;;) {
        auto owned = std::find_if(LiveDialogs().begin(), LiveDialogs().end(),
                                  [this](const DialogWindow* dialog) { return dialog->parent == this; });
        if (owned == LiveDialogs().end())
            break;
        delete *owned;
    }
    m_stacking.clear();
    m_children.clear();
    DestroyMenu(m_menu);
    DestroyMenu(m_systemMenu);
    delete m_frame.data();
}

QWidget* DialogWindow::Widget() const
{
    return m_frame;
}

QWidget* DialogWindow::ClientWidget() const
{
    return m_client.data();
}

void DialogWindow::SetEnabled(bool enabled)
{
    if (enabled)
        style &= ~WS_DISABLED;
    else
        style |= WS_DISABLED;
}

bool DialogWindow::IsEnabled() const
{
    return !(style & WS_DISABLED);
}

void DialogWindow::Shown()
{
    // Qt writes its own hints while it shows the window; these go after.
    TellWindowManager(m_frame, style);
    m_shownSize = m_frame->size();
}

void DialogWindow::FrameResized()
{
    if (m_destroying)
        return;
    // The window opens at its template's size, smaller than its minimum
    // on a large screen; the minimum holds from the first time the window
    // is resized once shown. Maximising it is no such resize, nor is
    // restoring it to the size it opened at: a minimum given then would
    // make the window manager restore it at the minimum instead.
    if (!m_sizingLive && m_frame->isVisible() && !m_frame->isMaximized() && !m_frame->isMinimized() &&
        !m_frame->isFullScreen() && m_frame->size() != m_shownSize) {
        m_sizingLive = true;
        ApplySizingLimits();
    }
    HoldMinimum();
}

void DialogWindow::OuterSizeChanged()
{
    // Only a window resized since it showed has a minimum and a layout to
    // redo; the minimum is an outer size, the window system's a client's.
    if (!m_sizingLive)
        return;
    ApplySizingLimits();
    if (NonClientSize() != m_lastNonClientSize)
        SendSize(true);
}

QSize DialogWindow::NonClientSize() const
{
    return OuterGeometry(m_frame).size() - m_client->size();
}

void DialogWindow::ShowText()
{
    // A title bar left empty shows the program's name, as X11 window
    // managers do by themselves; Wayland compositors and the decorations Qt
    // draws there would show nothing. The window's text stays empty.
    m_frame->setWindowTitle(DecodeText(text.empty() ? std::string(AfxGetAppName()) : text));
}

PlatformWindow* DialogWindow::FindChild(int childId) const
{
    return FindControl(m_children, childId);
}

int DialogWindow::DefaultCommand() const
{
    for (const std::unique_ptr<ControlWindow>& child : m_children) {
        auto* button = dynamic_cast<ButtonWindow*>(child.get());
        if (button && button->Kind() == BS_DEFPUSHBUTTON)
            return button->id;
    }
    return IDOK;
}

void DialogWindow::FocusFirstTabStop()
{
    // A control the program gave the focus while the dialog was made keeps
    // it.
    if (m_frame->focusWidget())
        return;
    for (ControlWindow* control : m_stacking) {
        if ((control->style & WS_TABSTOP) && (control->style & WS_VISIBLE) && !(control->style & WS_DISABLED)) {
            control->Widget()->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

ButtonWindow* DialogWindow::RadioNeighbour(const ButtonWindow* from, bool forward) const
{
    const auto isRadio = [](const ControlWindow* control) {
        const auto* button = dynamic_cast<const ButtonWindow*>(control);
        return button && button->IsRadioButton();
    };
    const auto at = std::find(m_stacking.begin(), m_stacking.end(), from);
    if (at == m_stacking.end())
        return nullptr;
    // The run of radio buttons round |from|: back to its first (one with
    // WS_GROUP starts a run), forward to the control before the next start.
    auto first = at;
    while (first != m_stacking.begin() && !((*first)->style & WS_GROUP) && isRadio(*(first - 1)))
        --first;
    auto last = at + 1;
    while (last != m_stacking.end() && isRadio(*last) && !((*last)->style & WS_GROUP))
        ++last;
    const std::vector<ControlWindow*> run(first, last);
    const std::size_t count = run.size();
    const std::size_t here = static_cast<std::size_t>(at - first);
    for (std::size_t step = 1; step < count; ++step) {
        const std::size_t index = forward ? (here + step) % count : (here + count - step) % count;
        QWidget* widget = run[index]->Widget();
        if (widget && widget->isVisible() && widget->isEnabled())
            return static_cast<ButtonWindow*>(run[index]);
    }
    return nullptr;
}

void DialogWindow::Restack(PlatformWindow* child, PlatformWindow* after)
{
    auto found = std::find(m_stacking.begin(), m_stacking.end(), child);
    if (found == m_stacking.end() || child == after)
        return;
    ControlWindow* const moved = *found;
    m_stacking.erase(found);
    auto place = m_stacking.begin();
    // Only a control has a place in the order; any other window stands for
    // the top.
    if (dynamic_cast<ControlWindow*>(after)) {
        auto anchor = std::find(m_stacking.begin(), m_stacking.end(), after);
        place = anchor == m_stacking.end() ? m_stacking.end() : anchor + 1;
    }
    m_stacking.insert(place, moved);
    ApplyStackingOrder();
}

void DialogWindow::ApplyStackingOrder()
{
    // Qt draws later-raised widgets on top: raise from the bottom up.
    for (auto child = m_stacking.rbegin(); child != m_stacking.rend(); ++child)
        (*child)->Widget()->raise();
    for (std::size_t i = 1; i < m_stacking.size(); ++i)
        QWidget::setTabOrder(m_stacking[i - 1]->Widget(), m_stacking[i]->Widget());
}

bool DialogWindow::SetMenu(HMENU menu)
{
    // The menu set before stays its owner's to destroy; the window destroys
    // only the menu it has when it goes.
    m_menu = menu;
    if (!m_menuBar) {
        m_menuBar = new QMenuBar(m_frame);
        m_menuBar->setNativeMenuBar(false);
        m_menuBar->setFocusPolicy(Qt::NoFocus);
        if (m_systemMenu) {
            // The system menu sits at the left end of the menu bar, shown as
            // the window's icon.
            m_systemButton = new QToolButton(m_menuBar);
            m_systemButton->setAutoRaise(true);
            m_systemButton->setFocusPolicy(Qt::NoFocus);
            m_systemButton->setToolTip(QStringLiteral("System menu"));
            QObject::connect(m_systemButton, &QToolButton::clicked, m_systemButton, [this] { ShowSystemMenu(); });
            m_menuBar->setCornerWidget(m_systemButton, Qt::TopLeftCorner);
            UpdateIcons();
        }
    }
    FillMenus();
    m_menuBar->setVisible(m_menu != nullptr);
    m_frame->SetParts(m_menu ? m_menuBar : nullptr, m_client);
    SendSize();
    return true;
}

bool DialogWindow::SetAccelerators(HACCEL table)
{
    m_accelerators = table;
    if (m_menuBar)
        FillMenus();
    return true;
}

void DialogWindow::FillMenus()
{
    const HWND self = this;
    FillMenuBar(
        m_menuBar, m_menu, [self](UINT command) { SendMessage(self, WM_COMMAND, MAKEWPARAM(command, 0), 0); },
        [self](UINT command) {
            return IsWindow(self) ? AcceleratorText(self->Accelerators(), command) : std::string();
        });
}

void DialogWindow::ShowSystemMenu()
{
    if (!m_systemMenu)
        return;
    // On the heap and watched: a command chosen from it may end the window.
    QPointer<QMenu> popup = new QMenu(m_frame);
    const HWND self = this;
    FillQMenu(popup, m_systemMenu, [self](UINT command) { SendMessage(self, WM_SYSCOMMAND, command, 0); });
    QPoint at = m_frame->mapToGlobal(QPoint(0, 0));
    if (m_systemButton)
        at = m_systemButton->mapToGlobal(QPoint(0, m_systemButton->height()));
    popup->exec(at);
    delete popup.data();
}

void DialogWindow::SendSize(bool evenIfSame)
{
    UINT kind = SIZE_RESTORED;
    int width = m_client->width();
    int height = m_client->height();
    if (m_frame->isMinimized()) {
        kind = SIZE_MINIMIZED;
        width = height = 0;
    } else if (m_frame->isMaximized()) {
        kind = SIZE_MAXIMIZED;
    }
    if (!evenIfSame && kind == m_lastSizeKind && QSize(width, height) == m_lastSize)
        return;
    m_lastSizeKind = kind;
    m_lastSize = QSize(width, height);
    m_lastNonClientSize = NonClientSize();
    SendMessage(this, WM_SIZE, kind, MAKELPARAM(static_cast<UINT>(width), static_cast<UINT>(height)));
}

RECT DialogWindow::AskSizing(RECT proposed)
{
    SendMessage(this, WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&proposed));
    return proposed;
}

void DialogWindow::ApplySizingLimits()
{
    // A maximised window's frame (often none) is not the one its minimum
    // is for.
    if (!(style & WS_THICKFRAME) || m_destroying || m_frame->isMaximized() || m_frame->isFullScreen() ||
        m_frame->isMinimized())
        return;
    const QRect outer = OuterGeometry(m_frame);
    const RECT tiny = {outer.left(), outer.top(), outer.left() + 1, outer.top() + 1};
    const RECT smallest = AskSizing(tiny);
    if (smallest.right == tiny.right && smallest.bottom == tiny.bottom)
        return;
    const QSize frame = outer.size() - m_frame->size();
    const QSize minimum(std::max(0, static_cast<int>(smallest.right - smallest.left) - frame.width()),
                        std::max(0, static_cast<int>(smallest.bottom - smallest.top) - frame.height()));
    // Given to the window system only: Qt's widget would resize itself to
    // it at once, restating its place; HoldMinimum brings the size up where
    // nothing else does.
    if (QWindow* native = m_frame->windowHandle()) {
        if (native->minimumSize() != minimum)
            native->setMinimumSize(minimum);
    } else {
        m_frame->setMinimumSize(minimum);
    }
}

QSize DialogWindow::SizeAccepted(QSize asked)
{
    const QRect outer = OuterGeometry(m_frame);
    const QSize frame = outer.size() - m_frame->size();
    const RECT proposed = {outer.left(), outer.top(), outer.left() + asked.width() + frame.width(),
                           outer.top() + asked.height() + frame.height()};
    const RECT accepted = AskSizing(proposed);
    return QSize(static_cast<int>(accepted.right - accepted.left) - frame.width(),
                 static_cast<int>(accepted.bottom - accepted.top) - frame.height());
}

void DialogWindow::HoldMinimum()
{
    if (!(style & WS_THICKFRAME) || m_destroying || !m_sizingLive || !m_frame->isVisible() || m_frame->isMinimized() ||
        m_frame->isMaximized() || m_frame->isFullScreen())
        return;
    const QSize now = m_frame->size();
    if (SizeAccepted(now) == now || WindowSystemHoldsMinimum())
        return;
    // The size seen here may already be overtaken by requests of others on
    // their way: the window system compares and corrects in one step, from
    // the size it has then. So the window ends at what the sizing handler
    // makes of the last size asked, never larger.
    const auto accepted = [this](QSize size) {
        return SizeAccepted(size);
    };
    if (!CorrectSizeKeepingPlace(m_frame, accepted))
        m_frame->resize(SizeAccepted(now));
}

void DialogWindow::UpdateIcons()
{
    HICON windowIcon = bigIcon ? bigIcon : smallIcon;
    if (windowIcon)
        m_frame->setWindowIcon(windowIcon->icon);
    HICON buttonIcon = smallIcon ? smallIcon : bigIcon;
    if (m_systemButton) {
        if (buttonIcon)
            m_systemButton->setIcon(buttonIcon->icon);
        else
            m_systemButton->setText(QStringLiteral("\u2630"));
    }
}

LRESULT DialogWindow::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SYSCOMMAND:
        switch (static_cast<UINT>(wParam) & 0xFFF0) {
        case SC_CLOSE:
            SendMessage(this, WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            m_frame->showMinimized();
            break;
        case SC_MAXIMIZE:
            m_frame->showMaximized();
            break;
        case SC_RESTORE:
            m_frame->showNormal();
            break;
        }
        return 0;
    case WM_CLOSE:
        // A dialog's close is its cancel command.
        SendMessage(this, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
        return 0;
    case WM_SETICON: {
        HICON& slot = wParam == static_cast<WPARAM>(ICON_BIG) ? bigIcon : smallIcon;
        HICON previous = slot;
        slot = reinterpret_cast<HICON>(lParam);
        UpdateIcons();
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_GETICON:
        return reinterpret_cast<LRESULT>(wParam == static_cast<WPARAM>(ICON_BIG) ? bigIcon : smallIcon);
    case WM_PAINT:
    case WM_ICONERASEBKGND:
    case WM_QUERYDRAGICON:
    case WM_SIZE:
    case WM_SIZING:
    case WM_COMMAND:
        return 0;
    }
    return PlatformWindow::DefaultProc(message, wParam, lParam);
}
