/*
 * Runs the whole program inside InitInstance, which sets up the toolkit and then shows the main
 * dialog until it closes. The flag kFromMenu is declared through GetCommandLineFlags and tested in
 * InitInstance, but GetUsageText spells it out again, so a change must be made in both places.
 */
#include "dict_app.h"

#include "dict_main_dialog.h"
#include "huge_pages.h"

namespace {

const char kFromMenu[] = "--from-menu";

} // namespace

BEGIN_MESSAGE_MAP(CDictApp, CWinApp)
    ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

CDictApp::CDictApp() = default;

CDictApp::~CDictApp() = default;

BOOL CDictApp::InitInstance()
{
    AfxEnableControlContainer();
    Enable3dControlsStatic();
    UseHugePagesForDictionaries();

    CDictMainDialog dialog;
    dialog.SetStartupConfig(GetCommandLineFile());
    // LoadStartupConfig tests the path first, so a CONFIG given together with this flag is the one
    // opened.
    if (HasCommandLineFlag(kFromMenu))
        dialog.StartFromMenu(DefaultMenuStartPlaces());
    m_pMainWnd = &dialog;
    dialog.DoModal();
    // The dialog is a local, so the pointer is cleared before it goes out of scope.
    m_pMainWnd = nullptr;

    // The dialog has closed: end the program rather than start a message
    // loop.
    return FALSE;
}

std::vector<std::string_view> CDictApp::GetCommandLineFlags() const
{
    // The view points into a static array and so outlives the call.
    return {kFromMenu};
}

std::string CDictApp::GetUsageText() const
{
    const std::string name = AfxGetAppName();
    return "Usage: " + name +
           " [OPTION]... [CONFIG]\n"
           "Looks up words in the bilingual dictionary that the configuration file\n"
           "CONFIG names. Without CONFIG it reads dict.cfg in the working directory.\n"
           "With CONFIG it first changes to the folder that holds it, so relative\n"
           "dictionary paths in CONFIG are taken from there.\n"
           "\n"
           "  -h, --help       show this help and exit\n"
           "      --version    show the version and exit\n"
           "      --from-menu  start as the desktop's menu entry does: without CONFIG,\n"
           "                   open a pair imported into ~/.local/share/vordana, or\n"
           "                   offer to import the dictionaries installed on the system\n"
           "\n"
           "Qt's own options, such as -platform NAME or -style NAME, work as well.\n";
}

std::string CDictApp::GetVersionText() const
{
    // VORDANA_VERSION must be a string literal, since it is joined to its neighbours at compile
    // time.
    return std::string(AfxGetAppName()) + " " VORDANA_VERSION "\n";
}
