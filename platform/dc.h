#pragma once

// Device contexts: what a window draws with and measures text with. A
// window's own device context has the platform's default font until
// another is chosen, as on the original platform.

#include "win_types.h"

class CWnd;
class QPainter;

struct TEXTMETRICA
{
    long tmHeight;
    long tmAscent;
    long tmDescent;
    long tmInternalLeading;
    long tmExternalLeading;
    long tmAveCharWidth;
    long tmMaxCharWidth;
    long tmWeight;
    long tmOverhang;
    long tmDigitizedAspectX;
    long tmDigitizedAspectY;
    char tmFirstChar;
    char tmLastChar;
    char tmDefaultChar;
    char tmBreakChar;
    unsigned char tmItalic;
    unsigned char tmUnderlined;
    unsigned char tmStruckOut;
    unsigned char tmPitchAndFamily;
    unsigned char tmCharSet;
};
typedef TEXTMETRICA TEXTMETRIC;

// Fills |metrics| from the real metrics of the context's font, scaled
// alike for a window's context (see ForWindow). tmHeight is ascent plus
// descent; tmInternalLeading is what of it lies above the em square.
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics);

// Draws |icon| at its standard size with its top left corner at x, y.
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);

class CDC
{
public:
    CDC() = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;

    HDC GetSafeHdc() const { return m_hDC; }
    BOOL DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }

    // A context for |window| with the default font, drawing nowhere. The
    // system font stands in for that font: the window's dialog font, its
    // metrics scaled so that its line (height plus internal leading) is to
    // the dialog font's height as 19 to 13, as on the original platform.
    static CDC* ForWindow(HWND window);
};

// The context a WM_PAINT handler draws the client area with.
class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* window);
};
