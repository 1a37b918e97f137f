/*
 * Shows the offered language pairs as lines with check boxes and turns the checked lines into a
 * list of dictionaries to import. OnInitDialog fills the list in the order of m_choices and OnOK
 * walks the same order, so a row number is also an index into m_choices. Chosen() stays empty
 * until OnOK has run, so after Cancel it gives nothing.
 */
#include "dict_import_choice_dialog.h"

#include "resource.h"

BEGIN_MESSAGE_MAP(CDictImportChoiceDialog, CDialog)
END_MESSAGE_MAP()

CDictImportChoiceDialog::CDictImportChoiceDialog(std::vector<CLanguagePairChoice> choices, std::string pairsFolder,
                                                 CWnd* parent)
    : CDialog(IDD_IMPORT_CHOICE, parent), m_choices(std::move(choices)), m_pairsFolder(std::move(pairsFolder))
{
}

CDictImportChoiceDialog::~CDictImportChoiceDialog()
{
    DestroyWindow();
}

std::string CDictImportChoiceDialog::LineFor(const CLanguagePairChoice& choice)
{
    // The first source is the one named here and the one OnOK imports, so a choice must come with
    // at least one source.
    const CSystemDictionary& best = choice.sources.front();
    std::string line = choice.label;
    if (best.name != choice.label)
        line += " (" + best.name + ")";
    // Counts the sources besides the first: with 3 the line ends in ", or 2 other sources", with 2
    // in ", or 1 other source".
    if (choice.sources.size() > 1)
        line += ", or " + std::to_string(choice.sources.size() - 1) + " other source" +
                (choice.sources.size() > 2 ? "s" : "");
    return line;
}

void CDictImportChoiceDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_CHOICE_TEXT, m_text);
    DDX_Control(exchange, IDC_CHOICE_LIST, m_list);
}

BOOL CDictImportChoiceDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    const std::string text = "No dictionary has been imported yet. These language pairs are installed on this "
                             "system; those checked are imported into " +
                             m_pairsFolder + ".";
    m_text.SetWindowText(text.c_str());
    SetAccessibleName(m_list.m_hWnd, "Language pairs");
    m_list.SetExtendedStyle(LVS_EX_CHECKBOXES);
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        const int item = m_list.InsertItem(static_cast<int>(i), LineFor(m_choices[i]).c_str());
        m_list.SetCheck(item, m_choices[i].chosen);
    }
    // The list takes the keys: Space checks its line, Enter imports.
    m_list.SetFocus();
    // FALSE keeps the focus set above; TRUE would let the dialog move it to its first control.
    return FALSE;
}

void CDictImportChoiceDialog::OnOK()
{
    m_chosen.clear();
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        if (m_list.GetCheck(static_cast<int>(i)))
            m_chosen.push_back(m_choices[i].sources.front());
    }
    CDialog::OnOK();
}
