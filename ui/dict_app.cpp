#include "dict_app.h"

#include "dict_main_dialog.h"

BEGIN_MESSAGE_MAP(CDictApp, CWinApp)
    ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

CDictApp::CDictApp() = default;

CDictApp::~CDictApp() = default;

BOOL CDictApp::InitInstance()
{
    AfxEnableControlContainer();
    Enable3dControlsStatic();

    CDictMainDialog dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;

    // The dialog has closed: end the program rather than start a message
    // loop.
    return FALSE;
}
