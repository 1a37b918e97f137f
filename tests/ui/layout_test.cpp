// The main window's layout: its controls placed for the client size on a
// grid of thirds and twelfths, its minimum size, and the tab order.

#include "dialog_driver.h"
#include "dict_main_dialog.h"
#include "resource.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <filesystem>

namespace {

// The layout is worked out by hand for the offscreen platform's fonts: the
// window's device context has the system font, larger than the dialog font,
// whose line (height plus internal leading) is 19 pixels there, beside a
// dialog font 13 pixels high, as on the original platform.
const int kLine = 19;

class LayoutTest : public testing::Test
{
protected:
    WorkingFolder folder;
};

int MeasuredLine(CWnd& window)
{
    CDC* dc = window.GetDC();
    TEXTMETRIC metrics;
    GetTextMetricsA(dc->GetSafeHdc(), &metrics);
    window.ReleaseDC(dc);
    return static_cast<int>(metrics.tmHeight + metrics.tmInternalLeading);
}

// Resizes the dialog so that the layout works with an inner area of
// |width| by |height|: it takes the non-client size (frame and menu bar) off
// the client size it is given, so the frame gets that much more again.
void ResizeForInnerArea(CDialog& dialog, int width, int height)
{
    CRect outer;
    CRect client;
    dialog.GetWindowRect(&outer);
    dialog.GetClientRect(&client);
    const int nonClientWidth = static_cast<int>(outer.Width() - client.Width());
    const int nonClientHeight = static_cast<int>(outer.Height() - client.Height());
    QWidget* frame = WidgetOf(&dialog);
    const int menu = frame->height() - static_cast<int>(client.Height());
    frame->resize(width + nonClientWidth, height + nonClientHeight + menu);
}

QRect Placed(CDialog& dialog, int id)
{
    return WidgetOf(dialog.GetDlgItem(id))->geometry();
}

struct LayoutCase
{
    int innerWidth;
    int innerHeight;
    QRect list, group, language1, language2, translation, quit;
};

TEST_F(LayoutTest, PlacesTheControlsOnTheGrid)
{
    const LayoutCase cases[] = {
        // third 200, cell 40
        {600, 480, QRect(10, 10, 180, 350), QRect(210, 10, 380, 57), QRect(216, 24, 95, 28), QRect(324, 24, 95, 28),
         QRect(210, 130, 380, 340), QRect(75, 431, 50, 19)},
        // third 400, cell 50: the list is narrower than its column
        {1200, 600, QRect(10, 10, 304, 440), QRect(410, 10, 780, 57), QRect(416, 24, 95, 28), QRect(524, 24, 95, 28),
         QRect(410, 160, 780, 430), QRect(175, 541, 50, 19)},
        // third 120, cell 30
        {360, 360, QRect(10, 10, 100, 260), QRect(130, 10, 220, 57), QRect(136, 24, 95, 28), QRect(244, 24, 95, 28),
         QRect(130, 100, 220, 250), QRect(35, 321, 50, 19)},
    };
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        ASSERT_EQ(kLine, MeasuredLine(dialog)) << "the offscreen font changed; work the table out again";
        for (const LayoutCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.innerWidth) + "x" + std::to_string(c.innerHeight));
            ResizeForInnerArea(dialog, c.innerWidth, c.innerHeight);
            EXPECT_EQ(c.list, Placed(dialog, IDC_WORDS));
            EXPECT_EQ(c.group, Placed(dialog, IDC_LANGUAGE_GROUP));
            EXPECT_EQ(c.language1, Placed(dialog, IDC_LANGUAGE1));
            EXPECT_EQ(c.language2, Placed(dialog, IDC_LANGUAGE2));
            EXPECT_EQ(c.translation, Placed(dialog, IDC_TRANSLATION));
            EXPECT_EQ(c.quit, Placed(dialog, IDCANCEL));
        }
    });
}

TEST_F(LayoutTest, AMinimisedWindowPlacesNegativeSizesAsZero)
{
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        dialog.SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
        const QRect list = Placed(dialog, IDC_WORDS);
        EXPECT_EQ(QPoint(10, 10), list.topLeft());
        EXPECT_EQ(QSize(0, 0), list.size());
        EXPECT_EQ(QSize(0, 0), Placed(dialog, IDC_TRANSLATION).size());
    });
}

TEST_F(LayoutTest, ALongerLanguageNameWidensItsButtonAtTheNextResize)
{
    struct Case
    {
        const char* name;
        int width; // (characters × 19) / 2
    };
    const Case cases[] = {
        {"Portuguese (Brazil)", 180},
        {"Rom\xc3\xa2n\xc4\x83", 57}, // Română: 6 characters in 8 bytes
        {"Rom\xe2n\xe3", 57},         // the same in Windows-1252
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("a.txt", "x : y\n");
        folder.Write("dict.cfg", std::string("lang1to2 = a.txt\nlang2to1 = a.txt\nlang1 = ") + c.name + "\n");
        MessageBoxRecorder boxes(IDOK);
        CDictMainDialog dialog;
        RunModal(dialog, [&] {
            ResizeForInnerArea(dialog, 600, 480);
            // The second button moves along.
            EXPECT_EQ(QRect(216, 24, c.width, 28), Placed(dialog, IDC_LANGUAGE1));
            EXPECT_EQ(QRect(210 + 19 + c.width, 24, 95, 28), Placed(dialog, IDC_LANGUAGE2));
        });
    }
}

TEST_F(LayoutTest, TheSmallestWindowIsFortyPercentOfTheScreen)
{
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        const long minimumWidth = GetSystemMetrics(SM_CXSCREEN) * 40 / 100;
        const long minimumHeight = GetSystemMetrics(SM_CYSCREEN) * 40 / 100;
        struct SizingCase
        {
            UINT edge;
            RECT proposed;
            RECT result;
        };
        const SizingCase cases[] = {
            // Dragging the left border past the minimum keeps the left edge.
            {WMSZ_LEFT, {100, 50, 130, 50 + minimumHeight + 5}, {100, 50, 100 + minimumWidth, 50 + minimumHeight + 5}},
            {WMSZ_RIGHT, {0, 0, 10, 10}, {0, 0, minimumWidth, minimumHeight}},
            {WMSZ_TOPLEFT, {-5, -5, 2000, 1500}, {-5, -5, 2000, 1500}},
        };
        for (const SizingCase& c : cases) {
            SCOPED_TRACE(c.edge);
            RECT rect = c.proposed;
            dialog.SendMessage(WM_SIZING, c.edge, reinterpret_cast<LPARAM>(&rect));
            EXPECT_EQ(c.result.left, rect.left);
            EXPECT_EQ(c.result.top, rect.top);
            EXPECT_EQ(c.result.right, rect.right);
            EXPECT_EQ(c.result.bottom, rect.bottom);
        }
        // The window system is given that minimum, and a smaller size ends
        // at it.
        QWidget* frame = WidgetOf(&dialog);
        frame->resize(50, 50);
        EXPECT_EQ(QSize(minimumWidth, minimumHeight), frame->frameGeometry().size());
    });
}

TEST_F(LayoutTest, TabFollowsTheTemplateThenTheLayout)
{
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        QApplication::setActiveWindow(WidgetOf(&dialog));
        WidgetOf(dialog.GetDlgItem(IDCANCEL))->setFocus();
        EXPECT_EQ((std::vector<int>{IDC_WORDS, IDC_TRANSLATION, IDCANCEL}), TabWalk(3));
        WidgetOf(&dialog)->resize(700, 500);
        WidgetOf(dialog.GetDlgItem(IDC_WORDS))->setFocus();
        EXPECT_EQ((std::vector<int>{IDC_TRANSLATION, IDCANCEL, IDC_WORDS}), TabWalk(3));
    });
}

} // namespace
