#include "display_guard.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

const char* g_program = "";
QtMessageHandler g_previousHandler = nullptr;
// The platform plugins' first complaint, which names what failed.
std::string g_firstComplaint;

std::string Reason()
{
    if (!g_firstComplaint.empty())
        return g_firstComplaint;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return "no Qt platform plugin could start";
}

void StartUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        // Qt would abort after this; nothing of the half-made application
        // is worth tidying up, so the process ends at once.
        std::fprintf(stderr, "%s: cannot open a display (%s)\n", g_program, Reason().c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (context.category && std::string_view(context.category).starts_with("qt.qpa")) {
        if (g_firstComplaint.empty())
            g_firstComplaint = message.trimmed().toLocal8Bit().toStdString();
        return;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

std::unique_ptr<QApplication> StartQtOrExit(int& argc, char** argv, const char* program)
{
    g_program = program;
    // A write to the socket of an X server that has gone away would end the
    // program by SIGPIPE; ignored, the failed write lets Qt report the broken
    // connection and end with status 1, as it does when it reads the end.
    std::signal(SIGPIPE, SIG_IGN);
    g_previousHandler = qInstallMessageHandler(StartUpMessages);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(g_previousHandler);
    // Complaints of a plugin that was tried before one that worked were
    // held back above; they said nothing the user needs.
    g_firstComplaint.clear();
    return application;
}
