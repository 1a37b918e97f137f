/*
 * Extends RECT with constructors, sizes, equality and pointer conversions, adding no data of its
 * own.
 */
#pragma once

// Rectangles in pixels, with the helpers the windows use.

#include "win_types.h"

class CRect : public RECT
{
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(long l, long t, long r, long b) : RECT{l, t, r, b} {}
    CRect(const RECT& other) : RECT(other) {}

    // Right and bottom lie just outside: left 10 and right 50 give 40.
    long Width() const { return right - left; }
    long Height() const { return bottom - top; }
    operator LPRECT() { return this; }
    operator const RECT*() const { return this; }
    bool operator==(const CRect& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
};
