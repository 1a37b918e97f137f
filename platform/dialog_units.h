#pragma once

// Dialog templates measure in dialog units: a quarter of the average
// character width across, an eighth of the character height down, both of
// the dialog's font. So a dialog scales with its font and the screen's
// resolution.

#include <QFont>
#include <QRect>

struct DialogBaseUnits
{
    int x; // average character width, pixels
    int y; // character height, pixels
};

// The font a template names. "MS Sans Serif" and "MS Shell Dlg" stand for
// the desktop's default sans-serif font; any name is taken at the
// template's point size.
QFont TemplateFont(const char* name, int pointSize);

DialogBaseUnits BaseUnitsOf(const QFont& font);

// A rectangle in dialog units, in pixels.
QRect DialogUnitsToPixels(int x, int y, int cx, int cy, DialogBaseUnits units);
