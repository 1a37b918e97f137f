#include "dialog_frame.h"

#include "dialog_window.h"
#include "win_messages.h"
#include "win_styles.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>

namespace {

QPainter* g_clientPainter = nullptr;

} // namespace

QPainter* CurrentClientPainter()
{
    return g_clientPainter;
}

DialogClientArea::DialogClientArea(DialogWindow* window, QWidget* parent) : QWidget(parent), m_window(window)
{
}

void DialogClientArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_window->Destroying())
        m_window->SendSize();
}

void DialogClientArea::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_window->Destroying())
        return;
    QPainter painter(this);
    QPainter* outer = g_clientPainter;
    g_clientPainter = &painter;
    SendMessage(m_window, WM_PAINT, 0, 0);
    g_clientPainter = outer;
}

DialogFrame::DialogFrame(DialogWindow* window) : QWidget(nullptr), m_window(window)
{
}

void DialogFrame::SetParts(QMenuBar* menuBar, QWidget* client)
{
    m_menuBar = menuBar;
    m_client = client;
    PlaceParts();
}

void DialogFrame::PlaceParts()
{
    int top = 0;
    if (m_menuBar && !m_menuBar->isHidden()) {
        top = m_menuBar->sizeHint().height();
        m_menuBar->setGeometry(0, 0, width(), top);
    }
    if (m_client)
        m_client->setGeometry(0, top, width(), std::max(0, height() - top));
}

void DialogFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceParts();
    m_window->FrameResized();
}

void DialogFrame::setVisible(bool visible)
{
    // Qt shows a window again on each change of its state (showNormal,
    // showMaximized); only a window that was hidden is told about anew; a
    // window manager reads hints written again in the middle of restoring a
    // window, and reports a stale size after it.
    const bool appearing = visible && !isVisible();
    QWidget::setVisible(visible);
    if (appearing && !m_window->Destroying())
        m_window->Shown();
}

void DialogFrame::closeEvent(QCloseEvent* event)
{
    // The window closes only when its dialog ends; the close box asks, as
    // the system menu's Close does.
    // A window without a system menu has no close box, and a disabled one
    // takes no input: a window manager's close button does nothing there.
    event->ignore();
    if (!m_window->Destroying() && (m_window->style & WS_SYSMENU) && !(m_window->style & WS_DISABLED))
        SendMessage(m_window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DialogFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !m_window->Destroying())
        m_window->SendSize();
}
