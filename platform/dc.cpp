#include "dc.h"

#include "dialog_frame.h"
#include "icon.h"
#include "platform_window.h"
#include "win_types.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

struct PlatformDC
{
    QFont font;
    QPainter* painter;
    // What the font's metrics are multiplied by when they are reported.
    double metricsScale;
};

CDC::~CDC()
{
    delete m_hDC;
}

namespace {

// A window's device context starts with the system font, which is larger
// than the dialog font its controls are drawn in: there a line of it
// (height plus internal leading) is 19 pixels beside a dialog font whose
// characters are 13 pixels high, and its height is 16. The stand-in here is
// the window's dialog font with every metric scaled alike, so that its line
// keeps that proportion to the dialog font's height. A font of a larger
// size would not do: its leading grows in steps (DejaVu Sans gives lines
// of 18 and 21 pixels there, none of 19).
double SystemFontScale(const QFont& dialogFont)
{
    const QFontMetrics metrics(dialogFont);
    const int height = metrics.ascent() + metrics.descent();
    const int line = 2 * height - QFontInfo(dialogFont).pixelSize();
    return line > 0 ? 19.0 * height / (13.0 * line) : 1.0;
}

long Scaled(long value, double scale)
{
    return std::lround(value * scale);
}

} // namespace

CDC* CDC::ForWindow(HWND window)
{
    const QWidget* widget = IsWindow(window) ? window->Widget() : nullptr;
    const QFont font = widget ? widget->window()->font() : QApplication::font();
    CDC* dc = new CDC;
    dc->m_hDC = new PlatformDC{font, nullptr, SystemFontScale(font)};
    return dc;
}

CPaintDC::CPaintDC(CWnd* /*window*/)
{
    QPainter* painter = CurrentClientPainter();
    m_hDC = new PlatformDC{painter ? painter->font() : QApplication::font(), painter, 1.0};
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics)
{
    if (!dc || !metrics)
        return FALSE;
    const QFontMetrics font(dc->font);
    const QFontInfo info(dc->font);
    const double scale = dc->metricsScale;
    *metrics = TEXTMETRICA{};
    const long height = font.ascent() + font.descent();
    metrics->tmHeight = Scaled(height, scale);
    metrics->tmAscent = Scaled(font.ascent(), scale);
    metrics->tmDescent = metrics->tmHeight - metrics->tmAscent;
    metrics->tmInternalLeading = Scaled(std::max(0L, height - static_cast<long>(info.pixelSize())), scale);
    metrics->tmExternalLeading = Scaled(std::max(0, font.leading()), scale);
    metrics->tmAveCharWidth = Scaled(font.averageCharWidth(), scale);
    metrics->tmMaxCharWidth = Scaled(font.maxWidth(), scale);
    metrics->tmWeight = info.bold() ? 700 : 400;
    metrics->tmItalic = info.italic() ? 1 : 0;
    metrics->tmDigitizedAspectX = metrics->tmDigitizedAspectY = 96;
    metrics->tmFirstChar = ' ';
    metrics->tmLastChar = '~';
    metrics->tmDefaultChar = '?';
    metrics->tmBreakChar = ' ';
    return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon)
{
    if (!dc || !dc->painter || !icon)
        return FALSE;
    dc->painter->drawPixmap(QRect(x, y, 32, 32), icon->pixmap);
    return TRUE;
}
