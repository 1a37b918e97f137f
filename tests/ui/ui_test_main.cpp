// Runs the window tests on Qt's offscreen platform, with the program's
// application object named as the program is.

#include "dict_app.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

CDictApp g_application;

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    g_application.SetNameFromExecutable("vordana");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
