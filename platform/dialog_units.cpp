/*
 * Converts template measures to pixels in three steps: TemplateFont picks the font, BaseUnitsOf
 * measures it, and DialogUnitsToPixels scales rectangles by the result.
 */
#include "dialog_units.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <cstring>

namespace {

// a × b / c rounded to the nearest integer, halves away from zero.
int MultiplyDivide(int a, int b, int c)
{
    // The product is taken in 64 bits so that it cannot overflow. For 7 × 6 / 4 it is 42, and (42
    // + 2) / 4 gives 11; −42 gives −11. The divisor must be positive.
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

} // namespace

QFont TemplateFont(const char* name, int pointSize)
{
    const bool standIn = !name || !*name || std::strcmp(name, "MS Sans Serif") == 0 ||
                         std::strcmp(name, "MS Shell Dlg") == 0 || std::strcmp(name, "MS Shell Dlg 2") == 0;
    QFont font = standIn ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont(QString::fromUtf8(name));
    if (standIn)
        font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize > 0 ? pointSize : 8);
    return font;
}

DialogBaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int alphabet = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Adding half of the 52 letters rounds the average: a width of 400 gives 426 / 52 = 8.
    return {(alphabet + 26) / 52, metrics.height()};
}

QRect DialogUnitsToPixels(int x, int y, int cx, int cy, DialogBaseUnits units)
{
    return QRect(MultiplyDivide(x, units.x, 4), MultiplyDivide(y, units.y, 8), MultiplyDivide(cx, units.x, 4),
                 MultiplyDivide(cy, units.y, 8));
}
