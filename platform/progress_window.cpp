#include "progress_window.h"

#include "paint_now.h"
#include "resource_types.h"
#include "win_styles.h"

#include <QProgressBar>

#include <algorithm>

namespace {

// A display frame at 60 Hz.
const qint64 kPaintIntervalMs = 16;

} // namespace

ProgressWindow::ProgressWindow(const DialogItemTemplate& item, PlatformWindow* dialog, QWidget* client)
    : ControlWindow(item, dialog)
{
    auto* bar = new QProgressBar(client);
    bar->setTextVisible(false);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setOrientation((style & PBS_VERTICAL) ? Qt::Vertical : Qt::Horizontal);
    bar->setRange(m_low, m_high);
    bar->setValue(m_position);
    Adopt(bar);
}

LRESULT ProgressWindow::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* bar = qobject_cast<QProgressBar*>(Widget());
    switch (message) {
    case PBM_SETRANGE: {
        const LRESULT previous = MAKELPARAM(static_cast<UINT>(m_low), static_cast<UINT>(m_high));
        m_low = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)));
        m_high = static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam)));
        if (bar)
            bar->setRange(m_low, std::max(m_low, m_high));
        return previous;
    }
    case PBM_SETPOS: {
        const LRESULT previous = m_position;
        m_position = std::clamp(static_cast<int>(wParam), m_low, std::max(m_low, m_high));
        // Only a bar that moved is worth painting at once. QProgressBar
        // repaints itself on a large enough change, and every paint over
        // the last one waits for a round trip to the display; painting once
        // here halves what a report costs on X11.
        if (bar && m_position != bar->value()) {
            bar->setUpdatesEnabled(false);
            bar->setValue(m_position);
            // Enabled again, the bar is due for a paint at the next event.
            bar->setUpdatesEnabled(true);
            if (!m_sincePaint.isValid() || m_sincePaint.elapsed() >= kPaintIntervalMs) {
                PaintNow(bar);
                m_sincePaint.start();
            }
        }
        return previous;
    }
    case PBM_GETPOS:
        return m_position;
    }
    return ControlWindow::DefaultProc(message, wParam, lParam);
}
