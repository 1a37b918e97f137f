// The layout of the main window: its controls placed afresh from the
// client size whenever the window is resized, on a grid of thirds across
// and twelfths down, and the smallest size the window accepts.

#include "dict_main_dialog.h"

#include <algorithm>

namespace {

// Captions are read into buffers of this size.
const int kCaptionBuffer = 255;

// In characters: "Română" is 6 long, not 8.
int CaptionLength(const CWnd& control)
{
    char caption[kCaptionBuffer];
    const int bytes = control.GetWindowText(caption, kCaptionBuffer);
    return ShownLength(std::string_view(caption, static_cast<std::size_t>(bytes)));
}

} // namespace

void CDictMainDialog::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (IsWindowVisible())
        LayoutControls(cx, cy);
}

void CDictMainDialog::LayoutControls(int cx, int cy)
{
    CRect window;
    CRect client;
    GetWindowRect(&window);
    GetClientRect(&client);

    CDC* dc = GetDC();
    TEXTMETRIC metrics;
    GetTextMetricsA(dc->GetSafeHdc(), &metrics);
    ReleaseDC(dc);
    const int line = static_cast<int>(metrics.tmHeight + metrics.tmInternalLeading);

    const int innerWidth = cx - static_cast<int>(window.Width() - client.Width());
    const int innerHeight = cy - static_cast<int>(window.Height() - client.Height());
    const int third = innerWidth / 3;
    const int cell = innerHeight / 12;

    const int language1Length = CaptionLength(m_language1Button);
    const int language2Length = CaptionLength(m_language2Button);
    const int quitLength = CaptionLength(m_quitButton);

    const int groupHeight = std::min(3 * cell - 20, 3 * line);
    const int radioTop = (3 * line) / 4 + 10;
    const int quitWidth = std::min(third - 20, (2 * quitLength * line) / 3);
    const int quitHeight = std::min(line, 2 * cell - 20);

    // Each control goes below the one placed before it in the stacking
    // order, which is also the order Tab follows.
    m_wordList.SetWindowPos(&wndTop, 10, 10, std::min(third - 20, 16 * line), 9 * cell - 10, 0);
    m_languageGroup.SetWindowPos(&m_wordList, third + 10, 10, 2 * third - 20, groupHeight, 0);
    m_language1Button.SetWindowPos(&m_languageGroup, third + 10 + line / 3, radioTop, (language1Length * line) / 2,
                                   groupHeight / 2, 0);
    m_language2Button.SetWindowPos(&m_language1Button, third + 10 + line + (language1Length * line) / 2, radioTop,
                                   (language2Length * line) / 2, groupHeight / 2, 0);
    m_translationBox.SetWindowPos(&m_language2Button, third + 10, 3 * cell + 10, 2 * third - 20, 9 * cell - 20, 0);
    m_quitButton.SetWindowPos(&m_translationBox, 10 + (third - 20 - quitWidth) / 2, 11 * cell + 10 - quitHeight,
                              quitWidth, quitHeight, 0);
}

void CDictMainDialog::OnSizing(UINT edge, LPRECT proposed)
{
    // The width may not go below 40% of the screen's width, nor the height
    // below 40% of its height. A raised size keeps the left and top edges,
    // whichever edge is dragged.
    const long minimumWidth = GetSystemMetrics(SM_CXSCREEN) * 40 / 100;
    const long minimumHeight = GetSystemMetrics(SM_CYSCREEN) * 40 / 100;
    long width = proposed->right - proposed->left;
    long height = proposed->bottom - proposed->top;
    bool raised = false;
    if (width < minimumWidth) {
        width = minimumWidth;
        raised = true;
    }
    if (height < minimumHeight) {
        height = minimumHeight;
        raised = true;
    }
    if (raised) {
        proposed->right = proposed->left + width;
        proposed->bottom = proposed->top + height;
    }
    CDialog::OnSizing(edge, proposed);
}
