/*
 * Runs an import in m_runner and shows its progress until it ends or the person stops it.
 * OnInitDialog starts the runner and has its descriptor watched; reports then arrive as
 * WM_IMPORTER_REPORT, and OnImporterReport either redraws the progress or closes the window. The
 * handlers close it through Finish, with IDOK for an import that ended, IDCANCEL for one stopped
 * and IDABORT for one that did not start.
 */
#include "dict_import_dialog.h"

#include "resource.h"

namespace {

const UINT WM_IMPORTER_REPORT = WM_APP + 1;

} // namespace

BEGIN_MESSAGE_MAP(CDictImportDialog, CDialog)
    ON_MESSAGE(WM_IMPORTER_REPORT, OnImporterReport)
END_MESSAGE_MAP()

CDictImportDialog::CDictImportDialog(std::vector<CSystemDictionary> dictionaries, std::string dataHome, CWnd* parent)
    : CDialog(IDD_IMPORT_PROGRESS, parent), m_dictionaries(std::move(dictionaries)), m_dataHome(std::move(dataHome))
{
}

CDictImportDialog::~CDictImportDialog()
{
    if (m_runner.Descriptor() >= 0)
        StopWatchingDescriptor(m_runner.Descriptor());
    DestroyWindow();
}

void CDictImportDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_IMPORT_NOW, m_now);
    DDX_Control(exchange, IDC_PROGRESS, m_bar);
}

BOOL CDictImportDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_bar.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    if (!m_runner.Start(m_dictionaries, m_dataHome)) {
        Finish(IDABORT);
        return TRUE;
    }
    WatchDescriptor(m_hWnd, m_runner.Descriptor(), WM_IMPORTER_REPORT);
    ShowProgress();
    return TRUE;
}

void CDictImportDialog::ShowProgress()
{
    // Held to the last index, so a runner past its last dictionary still names that one. The list
    // must not be empty, since size() - 1 would wrap round.
    const std::size_t current = std::min(m_runner.Current(), m_dictionaries.size() - 1);
    std::string text = "Importing " + m_dictionaries[current].name;
    if (m_dictionaries.size() > 1)
        text += " (" + std::to_string(current + 1) + " of " + std::to_string(m_dictionaries.size()) + ")";
    m_now.SetWindowText(text.c_str());
    m_bar.SendMessage(PBM_SETPOS, static_cast<WPARAM>(m_runner.Percent()));
}

LRESULT CDictImportDialog::OnImporterReport(WPARAM, LPARAM)
{
    // Taken before TakeReports, so the watch ends on the descriptor it was set for even if the
    // runner gives that up when the import ends.
    const int descriptor = m_runner.Descriptor();
    if (m_runner.TakeReports()) {
        ShowProgress();
        return 0;
    }
    StopWatchingDescriptor(descriptor);
    Finish(IDOK);
    return 0;
}

void CDictImportDialog::Finish(int result)
{
    if (m_finished)
        return;
    m_finished = true;
    EndDialog(result);
}

void CDictImportDialog::OnOK()
{
}

void CDictImportDialog::OnCancel()
{
    if (m_finished || !m_runner.Running()) {
        Finish(IDOK);
        return;
    }
    const std::size_t current = std::min(m_runner.Current(), m_dictionaries.size() - 1);
    const std::string question = "Do you really want to stop importing?\n\nThe pairs imported so far are kept; " +
                                 m_dictionaries[current].name + " is not.";
    // The message box runs a message loop of its own, so the import can end while the question is
    // open. Finish has then already set m_finished, and a late Yes changes nothing.
    if (MessageBox(question.c_str(), nullptr, MB_YESNO | MB_ICONQUESTION) != IDYES || m_finished)
        return;
    StopWatchingDescriptor(m_runner.Descriptor());
    m_runner.Stop();
    Finish(IDCANCEL);
}
