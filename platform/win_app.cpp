/*
 * Keeps the application object where the free functions can find it, and runs the program around
 * it. The constructor registers the object, so one must exist before RunApplication is called.
 * RunApplication then settles the name, reads the command line, stores the file and flags in the
 * object, starts Qt and calls InitInstance; the event loop follows only when that succeeds.
 */
#include "win_app.h"

#include "command_line.h"
#include "dialog_keys.h"
#include "display_guard.h"
#include "icon.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

namespace {

CWinApp* g_application = nullptr;

} // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(const char* appName)
{
    if (appName)
        m_name = appName;
    // Points into m_name, so whoever changes m_name must set this pointer again.
    m_pszAppName = appName ? m_name.c_str() : nullptr;
    g_application = this;
}

CWinApp::~CWinApp()
{
    // A later object may have taken the place; only the registered one clears it.
    if (g_application == this)
        g_application = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

HICON CWinApp::LoadIcon(UINT id) const
{
    return LoadIconResource(static_cast<int>(id));
}

void CWinApp::OnHelp()
{
}

void CWinApp::SetNameFromExecutable(const char* path)
{
    if (m_pszAppName)
        return;
    std::string name = path ? path : "";
    const std::size_t slash = name.find_last_of('/');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // A dot at the start is part of the name: "/opt/my.app.bin" becomes "my.app", while ".tool"
    // stays whole.
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    m_name = name;
    m_pszAppName = m_name.c_str();
}

std::string CWinApp::GetUsageText() const
{
    return std::string("Usage: ") + AfxGetAppName() + " [OPTION]... [FILE]\n";
}

std::string CWinApp::GetVersionText() const
{
    return std::string(AfxGetAppName()) + "\n";
}

const char* CWinApp::GetCommandLineFile() const
{
    // The flag, not an empty path, tells that no file was set.
    return m_haveCommandLineFile ? m_commandLineFile.c_str() : nullptr;
}

void CWinApp::SetCommandLineFile(const std::string& path)
{
    m_commandLineFile = path;
    m_haveCommandLineFile = true;
}

bool CWinApp::HasCommandLineFlag(std::string_view flag) const
{
    return std::find(m_commandLineFlags.begin(), m_commandLineFlags.end(), flag) != m_commandLineFlags.end();
}

void CWinApp::SetCommandLineFlags(std::vector<std::string> flags)
{
    m_commandLineFlags = std::move(flags);
}

CWinApp* AfxGetApp()
{
    return g_application;
}

CWnd* AfxGetMainWnd()
{
    return g_application ? g_application->m_pMainWnd : nullptr;
}

const char* AfxGetAppName()
{
    return g_application && g_application->m_pszAppName ? g_application->m_pszAppName : "";
}

void AfxEnableControlContainer()
{
}

int RunApplication(int argc, char** argv)
{
    CWinApp* application = AfxGetApp();
    if (!application)
        return 1;
    // Comes before the command line is read, as the usage, version and error texts all print the
    // name.
    application->SetNameFromExecutable(argc > 0 ? argv[0] : nullptr);

    const CommandLine line = ParseCommandLine(argc, argv, application->GetCommandLineFlags());
    switch (line.request) {
    case CommandLine::Help:
        std::fputs(application->GetUsageText().c_str(), stdout);
        return 0;
    case CommandLine::Version:
        std::fputs(application->GetVersionText().c_str(), stdout);
        return 0;
    case CommandLine::BadUsage:
        std::fprintf(stderr, "%s: %s\n", AfxGetAppName(), line.error.c_str());
        std::fputs(application->GetUsageText().c_str(), stderr);
        return 2;
    case CommandLine::Run:
        break;
    }
    if (!line.fileName.empty())
        application->SetCommandLineFile(line.fileName);
    application->SetCommandLineFlags(line.flags);

    // Qt keeps the arguments it is given for the life of the application.
    static std::vector<std::string> qtArguments;
    static std::vector<char*> qtArgv;
    qtArguments.assign(1, argc > 0 ? argv[0] : AfxGetAppName());
    qtArguments.insert(qtArguments.end(), line.qtArguments.begin(), line.qtArguments.end());
    // Pointers are taken only once qtArguments is complete: growing the vector could move its
    // strings and leave them dangling.
    for (std::string& argument : qtArguments)
        qtArgv.push_back(argument.data());
    // The closing null that argv arrays end with; qtArgc does not count it.
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArguments.size());

    const std::unique_ptr<QApplication> qt = StartQtOrExit(qtArgc, qtArgv.data(), AfxGetAppName());
    InstallDialogKeys();
    QApplication::setApplicationName(QString::fromUtf8(AfxGetAppName()));
    // On this path ExitInstance supplies the exit status; after the event loop it is still called,
    // but exec()'s status is returned.
    if (!application->InitInstance())
        return application->ExitInstance();
    const int status = QApplication::exec();
    application->ExitInstance();
    return status;
}
