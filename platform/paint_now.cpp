/*
 * Repaints synchronously first, then pumps the event queue; null or hidden widgets are skipped.
 */
#include "paint_now.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>

void PaintNow(QWidget* widget)
{
    if (!widget || !widget->isVisible())
        return;
    widget->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
