/*
 * Starts the program, shows the main dialog modally and turns the outcome into an exit status.
 * InitInstance does all the work and returns FALSE on each path, so the dialog's own modal loop is
 * the one that serves the window. With --lookup, TakeLookupWord runs first and may end the program
 * before a dialog exists. It leaves its result in m_exitStatus, which ExitInstance hands back.
 */
#include "dict_app.h"

#include "dict_main_dialog.h"
#include "huge_pages.h"
#include "selection_text.h"
#include "session_requests.h"

#include <cstdio>

namespace {

const char kFromMenu[] = "--from-menu";
const char kLookup[] = "--lookup";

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

    // vordana --lookup [WORD]: the word goes to the window of this session
    // that is open, else a window starts as from the menu and shows it.
    const bool lookUp = HasCommandLineFlag(kLookup);
    std::string word;
    if (lookUp && !TakeLookupWord(word))
        return FALSE;

    CDictMainDialog dialog;
    // With --lookup the positional argument is the word, so it must not be taken as a
    // configuration path as well.
    if (!lookUp)
        dialog.SetStartupConfig(GetCommandLineFile());
    if (HasCommandLineFlag(kFromMenu) || lookUp)
        dialog.StartFromMenu(DefaultMenuStartPlaces());
    if (lookUp)
        dialog.SetStartupWord(word);
    // The pointer refers to a local object, so it is cleared once DoModal returns, before the
    // dialog is destroyed.
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;

    // The dialog has closed: end the program rather than start a message
    // loop.
    return FALSE;
}

bool CDictApp::TakeLookupWord(std::string& word)
{
    const char* given = GetCommandLineFile();
    // An argument that is present but empty still counts as given: only a null pointer falls back
    // to the selection or clipboard.
    const std::string text = given ? std::string(given) : SelectionOrClipboardText();
    if (!AcceptableRequestText(text, &word)) {
        std::fprintf(stderr, "%s: --lookup: %s\n", AfxGetAppName(),
                     given ? "the word must be one line of text of at most 1024 bytes"
                           : "no word given, and no text is selected or on the clipboard");
        // Status 2 marks a bad argument, as in "--lookup" with a two-line word; 1 marks a missing
        // selection or a refusal.
        m_exitStatus = given ? 2 : 1;
        return false;
    }
    std::string error;
    switch (SendSessionRequest(CDictMainDialog::kLookupService, word, &error)) {
    case SessionRequest::Taken:
        // The status stays 0 here, so handing the word over ends the program as a success.
        return false;
    case SessionRequest::Refused:
        std::fprintf(stderr, "%s: the open window did not take the word: %s\n", AfxGetAppName(), error.c_str());
        m_exitStatus = 1;
        return false;
    // Only this case leads to true, which lets InitInstance open a window of its own for the word.
    case SessionRequest::NoWindow:
        break;
    }
    return true;
}

int CDictApp::ExitInstance()
{
    CWinApp::ExitInstance();
    return m_exitStatus;
}

std::vector<std::string_view> CDictApp::GetCommandLineFlags() const
{
    // The views point at arrays of static storage, so they outlive the returned vector.
    return {kFromMenu, kLookup};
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
           "      --lookup [WORD]\n"
           "                   look WORD up (without it: the selected text, else the\n"
           "                   clipboard's) in the vordana window that is open, else in\n"
           "                   a new one started as --from-menu starts\n"
           "\n"
           "Qt's own options, such as -platform NAME or -style NAME, work as well.\n";
}

std::string CDictApp::GetVersionText() const
{
    return std::string(AfxGetAppName()) + " " VORDANA_VERSION "\n";
}
