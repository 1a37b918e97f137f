#include "dc.h"

#include "dialog_frame.h"
#include "icon.h"
#include "platform_window.h"
#include "win_types.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

struct PlatformDC
{
    QFont font;
    QPainter* painter;
};

CDC::~CDC()
{
    delete m_hDC;
}

namespace {

// A window's device context starts with the system font, which is larger
// than the dialog font its controls are drawn in: there a line of it
// (height plus internal leading) is 19 pixels where a line of the 8-point
// dialog font is 13. Its stand-in here keeps that proportion to the font
// of the window's dialog.
QFont SystemFontFor(const QWidget* widget)
{
    QFont font = widget ? widget->window()->font() : QApplication::font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 19 / 13);
    else
        font.setPixelSize(font.pixelSize() * 19 / 13);
    return font;
}

} // namespace

CDC* CDC::ForWindow(HWND window)
{
    const QWidget* widget = IsWindow(window) ? window->Widget() : nullptr;
    CDC* dc = new CDC;
    dc->m_hDC = new PlatformDC{SystemFontFor(widget), nullptr};
    return dc;
}

CPaintDC::CPaintDC(CWnd* /*window*/)
{
    QPainter* painter = CurrentClientPainter();
    m_hDC = new PlatformDC{painter ? painter->font() : QApplication::font(), painter};
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics)
{
    if (!dc || !metrics)
        return FALSE;
    const QFontMetrics font(dc->font);
    const QFontInfo info(dc->font);
    *metrics = TEXTMETRICA{};
    metrics->tmAscent = font.ascent();
    metrics->tmDescent = font.descent();
    metrics->tmHeight = metrics->tmAscent + metrics->tmDescent;
    metrics->tmInternalLeading = std::max(0L, metrics->tmHeight - static_cast<long>(info.pixelSize()));
    metrics->tmExternalLeading = std::max(0, font.leading());
    metrics->tmAveCharWidth = font.averageCharWidth();
    metrics->tmMaxCharWidth = font.maxWidth();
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
