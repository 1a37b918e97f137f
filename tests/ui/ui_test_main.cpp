// Runs the window tests on Qt's offscreen platform, with the program's
// application object named as the program is, and fails any test that
// leaves a window behind for the tests after it.

#include "dict_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

namespace {

CDictApp g_application;

// Hidden windows that are not a test's to delete: the one file dialog,
// which the program keeps for the whole run on purpose (see
// platform/file_dialog.cpp), and windows with an owner, which go with it
// and are judged through it, such as the pop-ups Qt makes for the combo
// boxes of that dialog whenever the style changes.
bool NotATestsToDelete(const QWidget* window)
{
    return !window->isVisible() && (qobject_cast<const QFileDialog*>(window) || window->parentWidget());
}

std::string Describe(const QWidget* window)
{
    return std::string(window->metaObject()->className()) + " \"" + window->windowTitle().toStdString() + "\"" +
           (window->isVisible() ? " (shown)" : " (hidden, not deleted)") +
           (window->parentWidget() ? std::string(" of ") + window->parentWidget()->window()->metaObject()->className() : "");
}

// A window a test opened must be closed by its end, and one it made must
// be gone, whether the test passed or not: the next test would find it
// among the top-level windows, and a modal one would take its input.
class LeftoverWindowCheck : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        m_before.clear();
        for (QWidget* window : QApplication::topLevelWidgets())
            m_before.emplace_back(window);
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        // Windows closed with deleteLater() go now, as they would at the
        // next turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::string leftovers;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (NotATestsToDelete(window) || (!window->isVisible() && WasThereBefore(window)))
                continue;
            leftovers += "\n  " + Describe(window);
            // Hidden, not closed: closing would run the program's own
            // handlers. Either way the tests after this one do not see it.
            window->hide();
        }
        EXPECT_TRUE(leftovers.empty()) << "the test left these windows behind:" << leftovers;
    }

    bool WasThereBefore(const QWidget* window) const
    {
        for (const QPointer<QWidget>& before : m_before) {
            if (before == window)
                return true;
        }
        return false;
    }

    std::vector<QPointer<QWidget>> m_before;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    g_application.SetNameFromExecutable("vordana");
    testing::InitGoogleTest(&argc, argv);
    // Appended, it is told of a test's end before the printer reports it,
    // so its failure counts for that test.
    testing::UnitTest::GetInstance()->listeners().Append(new LeftoverWindowCheck);
    return RUN_ALL_TESTS();
}
