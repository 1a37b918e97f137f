#pragma once

// The Qt side of a dialog's window: the outer frame and its client area.
// They turn Qt's events into the window's messages: a resize of the client
// area into WM_SIZE, painting into WM_PAINT, the close box into the
// system command SC_CLOSE.

#include <QWidget>

class DialogWindow;
class QMenuBar;

class DialogClientArea : public QWidget
{
public:
    DialogClientArea(DialogWindow* window, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    DialogWindow* m_window;
};

class DialogFrame : public QWidget
{
public:
    explicit DialogFrame(DialogWindow* window);

    void SetParts(QMenuBar* menuBar, QWidget* client);

    // Places the menu bar and the client area inside the frame.
    void PlaceParts();

    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    DialogWindow* m_window;
    QMenuBar* m_menuBar = nullptr;
    QWidget* m_client = nullptr;
};

// Whether a paint of the client area is being handled by the window's
// message handler now; CPaintDC draws through this painter.
class QPainter;
QPainter* CurrentClientPainter();
