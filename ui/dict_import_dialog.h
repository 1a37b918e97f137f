#pragma once

#include "framework.h"
#include "import_runner.h"

#include <string>
#include <vector>

// The window an import started from the menu runs in: which dictionary is
// being imported and a bar for the share done, while the import runs in a
// process of its own. Cancel, Escape and the close box ask first, as the
// quit question does; Yes stops the import, and only the pairs already
// complete are kept.
class CDictImportDialog : public CDialog
{
public:
    CDictImportDialog(std::vector<CSystemDictionary> dictionaries, std::string dataHome, CWnd* parent = nullptr);
    ~CDictImportDialog() override;

    // What was imported, what failed, and whether the person stopped it.
    const CImportOutcome& Outcome() const { return m_runner.Outcome(); }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    // Enter stops nothing.
    void OnOK() override;
    // Asks before it stops the import.
    void OnCancel() override;
    // The importing process said more, or ended.
    LRESULT OnImporterReport(WPARAM descriptor, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    void ShowProgress();
    void Finish(int result);

    std::vector<CSystemDictionary> m_dictionaries;
    std::string m_dataHome;
    CImportRunner m_runner;
    bool m_finished = false;
    CWnd m_now;
    CProgressCtrl m_bar;
};
