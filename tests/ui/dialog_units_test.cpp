// Dialog units: templates measure in quarters of the font's average
// character width and eighths of its height.

#include "dialog_driver.h"
#include "dialog_units.h"
#include "layer_dialogs.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

namespace {

struct UnitsCase
{
    int x, y, cx, cy;
    DialogBaseUnits units;
    QRect pixels;
};

TEST(DialogUnits, ConvertWithRoundingToTheNearestPixel)
{
    // Position and size are each converted on their own. In the last row 1 unit of width is 1.25
    // pixels and gives 1, while the difference of the rounded edges, 2.5 to 3 less 1, would give
    // 2. In the third, 7 × 7 / 4 is 12.25 and gives 12.
    const UnitsCase cases[] = {
        {0, 0, 4, 8, {6, 13}, QRect(0, 0, 6, 13)},
        {20, 155, 39, 14, {6, 13}, QRect(30, 252, 59, 23)}, // 58.5 rounds up, 251.875 to 252
        {7, 34, 76, 117, {7, 16}, QRect(12, 68, 133, 234)},
        {1, 1, 1, 1, {5, 12}, QRect(1, 2, 1, 2)},           // 1.25 and 1.5
    };
    for (const UnitsCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.cx) + "x" +
                     std::to_string(c.cy));
        EXPECT_EQ(c.pixels, DialogUnitsToPixels(c.x, c.y, c.cx, c.cy, c.units));
    }
}

TEST(DialogUnits, TheTemplateFontIsTheDesktopsSansSerifAtTheTemplateSize)
{
    const QFont standIn = TemplateFont("MS Sans Serif", 8);
    EXPECT_EQ(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(), standIn.family());
    EXPECT_EQ(8, standIn.pointSize());
    EXPECT_EQ(12, TemplateFont("MS Shell Dlg", 12).pointSize());
    // Base units grow with the font, so a dialog scales with it.
    const DialogBaseUnits small = BaseUnitsOf(TemplateFont("MS Sans Serif", 8));
    const DialogBaseUnits large = BaseUnitsOf(TemplateFont("MS Sans Serif", 16));
    EXPECT_GT(small.x, 0);
    EXPECT_GT(small.y, 0);
    // Font metrics need not double exactly with the point size, so half as much again is the
    // bound: from a small x of 6 the large one must exceed 9.
    EXPECT_GT(large.x, small.x * 3 / 2);
    EXPECT_GT(large.y, small.y * 3 / 2);
}

TEST(DialogUnits, DialogsAndControlsArePlacedInPixelsFromTheirTemplate)
{
    CDialog dialog(IDD_UNITS);
    // Create makes the window without a modal loop, so the test can measure it straight away and
    // has to destroy it itself.
    ASSERT_TRUE(dialog.Create(IDD_UNITS));
    const DialogBaseUnits units = BaseUnitsOf(TemplateFont("MS Sans Serif", 8));
    EXPECT_EQ(DialogUnitsToPixels(4, 8, 40, 16, units), WidgetOf(dialog.GetDlgItem(IDC_LABEL))->geometry());
    CRect client;
    dialog.GetClientRect(&client);
    // These numbers must match the template. Its size is compared with the client area, which
    // leaves out the frame, but its position with the widget's own.
    const QRect area = DialogUnitsToPixels(10, 20, 100, 50, units);
    EXPECT_EQ(area.width(), client.Width());
    EXPECT_EQ(area.height(), client.Height());
    EXPECT_EQ(area.topLeft(), WidgetOf(&dialog)->pos());
    dialog.DestroyWindow();
}

} // namespace
