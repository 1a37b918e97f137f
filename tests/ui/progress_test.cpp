// The progress window: opened by the first report, moved by each, closed by
// a report of exactly 100.

#include "dialog_driver.h"
#include "platform_window.h"
#include "progress_sink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

namespace {

// The bar of the progress window, or null when none is shown.
QProgressBar* ShownBar()
{
    QProgressBar* found = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        // findChild looks through the whole widget tree below the window. A later match overwrites
        // an earlier one, so the result is unambiguous only while one visible window has a bar.
        if (auto* bar = window->findChild<QProgressBar*>())
            found = bar;
    }
    return found;
}

TEST(ProgressWindow, OpensMovesAndClosesWithTheReports)
{
    // The window belongs to no test object, so a test has to begin with it closed and finish with
    // a report of 100.
    ASSERT_FALSE(ProgressWindowOpen());
    ProgressSink(5);
    ASSERT_TRUE(ProgressWindowOpen());
    QProgressBar* bar = ShownBar();
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(0, bar->minimum());
    EXPECT_EQ(100, bar->maximum());
    EXPECT_EQ(5, bar->value());
    QWidget* window = bar->window();
    // Asked of the CWnd, since it is the window that is disabled.
    EXPECT_FALSE(CWnd::FromHandle(WindowOfWidget(window))->IsWindowEnabled());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    ASSERT_NE(nullptr, window->findChild<QLabel*>());
    EXPECT_EQ(QStringLiteral("Build Dictionary"), window->findChild<QLabel*>()->text());

    ProgressSink(40);
    // The same pointer shows that the second report moved the existing bar.
    EXPECT_EQ(bar, ShownBar());
    EXPECT_EQ(40, bar->value());
    ProgressSink(100);
    EXPECT_FALSE(ProgressWindowOpen());
    EXPECT_EQ(nullptr, ShownBar());
}

TEST(ProgressWindow, AReportAboveOneHundredOpensAFullBarUntilTheNextHundred)
{
    ProgressSink(100);
    EXPECT_FALSE(ProgressWindowOpen());
    EXPECT_EQ(nullptr, ShownBar());
    ProgressSink(105);
    ASSERT_TRUE(ProgressWindowOpen());
    ASSERT_NE(nullptr, ShownBar());
    // 105 is not 100, so it opens the window, and the value is held to the bar's maximum.
    EXPECT_EQ(100, ShownBar()->value());
    ProgressSink(-3);
    // Below the range the value is held to 0 and the window stays open.
    EXPECT_EQ(0, ShownBar()->value());
    ProgressSink(100);
    EXPECT_FALSE(ProgressWindowOpen());
}

} // namespace
