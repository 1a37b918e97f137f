/*
 * Turns a series of percentages into the life of one window held in g_window: it is created when
 * absent or already destroyed, moved, and deleted at 100. Nothing is locked, so reports must come
 * from the window thread.
 */
#include "progress_sink.h"

#include "dict_progress_dialog.h"
#include "resource.h"

namespace {

CDictProgressDialog* g_window = nullptr;
void (*g_observer)(int) = nullptr;

} // namespace

void ProgressSink(int value)
{
    if (g_observer)
        g_observer(value);
    if (g_window && !g_window->m_hWnd) {
        // The window went with the main window that owned it.
        delete g_window;
        g_window = nullptr;
    }
    if (!g_window) {
        g_window = new CDictProgressDialog;
        g_window->Create(IDD_PROGRESS);
    }
    g_window->SetPosition(value);
    if (value == 100) {
        delete g_window;
        g_window = nullptr;
    }
}

bool ProgressWindowOpen()
{
    return g_window != nullptr && g_window->m_hWnd != nullptr;
}

void ObserveProgressReports(void (*observer)(int value))
{
    g_observer = observer;
}
