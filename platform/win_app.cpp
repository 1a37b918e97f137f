#include "win_app.h"

#include "dialog_keys.h"
#include "icon.h"
#include "wnd.h"

#include <QApplication>

namespace {

CWinApp* g_application = nullptr;

} // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(const char* appName)
{
    if (appName)
        m_name = appName;
    m_pszAppName = appName ? m_name.c_str() : nullptr;
    g_application = this;
}

CWinApp::~CWinApp()
{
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
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    m_name = name;
    m_pszAppName = m_name.c_str();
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
    QApplication qt(argc, argv);
    InstallDialogKeys();
    CWinApp* application = AfxGetApp();
    if (!application)
        return 1;
    application->SetNameFromExecutable(argc > 0 ? argv[0] : nullptr);
    QApplication::setApplicationName(QString::fromUtf8(AfxGetAppName()));
    if (!application->InitInstance())
        return application->ExitInstance();
    const int status = QApplication::exec();
    application->ExitInstance();
    return status;
}
