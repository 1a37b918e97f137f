#pragma once

#include "framework.h"
#include "language_pairs.h"

#include <string>
#include <vector>

// What to import, chosen by the person when the system has many
// dictionaries: one line per pair of languages with a check box, the pairs
// of the desktop's languages first and checked; each line imports the best
// source of its pair. Import takes the lines checked, Cancel none.
class CDictImportChoiceDialog : public CDialog
{
public:
    CDictImportChoiceDialog(std::vector<CLanguagePairChoice> choices, std::string pairsFolder, CWnd* parent = nullptr);
    ~CDictImportChoiceDialog() override;

    // The imports of the lines checked, in the list's order; set by Import.
    const std::vector<CSystemDictionary>& Chosen() const { return m_chosen; }

    // The line shown for |choice|.
    static std::string LineFor(const CLanguagePairChoice& choice);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    std::vector<CLanguagePairChoice> m_choices;
    std::string m_pairsFolder;
    std::vector<CSystemDictionary> m_chosen;
    CWnd m_text;
    CListCtrl m_list;
};
