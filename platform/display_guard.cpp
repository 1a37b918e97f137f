#include "display_guard.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

const char* g_program = "";
QtMessageHandler g_previousHandler = nullptr;
// The platform plugins' first complaint, which names what failed.
std::string g_firstComplaint;

// Standard error, held in a temporary file while Qt starts: the platform
// plugins and the libraries under them (libwayland writes its complaints
// itself) would otherwise print lines of their own before the one line
// that says the display cannot be opened.
class HeldStandardError
{
public:
    HeldStandardError()
    {
        m_file = std::tmpfile();
        if (!m_file)
            return;
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        if (m_saved >= 0 && dup2(fileno(m_file), STDERR_FILENO) < 0) {
            close(m_saved);
            m_saved = -1;
        }
    }

    ~HeldStandardError() { End(false); }

    HeldStandardError(const HeldStandardError&) = delete;
    HeldStandardError& operator=(const HeldStandardError&) = delete;

    // Standard error is itself again; with |replay| it gets what was held,
    // else that is dropped.
    void End(bool replay)
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
            m_saved = -1;
            if (replay) {
                std::rewind(m_file);
                char buffer[4096];
                for (std::size_t length; (length = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;)
                    std::fwrite(buffer, 1, length, stderr);
                std::fflush(stderr);
            }
        }
        if (m_file)
            std::fclose(m_file);
        m_file = nullptr;
    }

private:
    std::FILE* m_file = nullptr;
    int m_saved = -1;
};

HeldStandardError* g_heldError = nullptr;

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
        if (g_heldError)
            g_heldError->End(false);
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
    HeldStandardError heldError;
    g_heldError = &heldError;
    auto application = std::make_unique<QApplication>(argc, argv);
    g_heldError = nullptr;
    heldError.End(true);
    qInstallMessageHandler(g_previousHandler);
    // Complaints of a plugin that was tried before one that worked were
    // held back above; they said nothing the user needs.
    g_firstComplaint.clear();
    return application;
}
