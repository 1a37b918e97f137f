#pragma once

// Rectangles, points and sizes in pixels, with the helpers the windows use.

#include "win_types.h"

class CPoint : public POINT
{
public:
    CPoint() : POINT{0, 0} {}
    CPoint(long px, long py) : POINT{px, py} {}
};

class CSize : public SIZE
{
public:
    CSize() : SIZE{0, 0} {}
    CSize(long width, long height) : SIZE{width, height} {}
};

class CRect : public RECT
{
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(long l, long t, long r, long b) : RECT{l, t, r, b} {}
    CRect(const RECT& other) : RECT(other) {}

    long Width() const { return right - left; }
    long Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    bool IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
    operator LPRECT() { return this; }
    operator const RECT*() const { return this; }
    bool operator==(const CRect& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
};
