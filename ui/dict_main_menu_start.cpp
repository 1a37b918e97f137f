// The start from the desktop's menu: a person who clicks vordana in the
// menu has no dict.cfg in the home folder, and is led to a dictionary
// instead: one imported before, or one installed on the system, imported
// when the person says so.

#include "dict_main_dialog.h"

#include "dict_import_choice_dialog.h"
#include "dict_import_dialog.h"
#include "imported_pairs.h"
#include "language_pairs.h"
#include "progress_sink.h"
#include "resource.h"

#include <filesystem>
#include <string>

namespace {

// Up to this many pairs of languages are offered in one question, which
// one Return answers; more are chosen in a list.
const std::size_t kOfferedAtOnce = 2;

const char kNothingInstalled[] = "No dictionary has been imported yet, and none is installed on this system.\n\n"
                                 "Install a dictionary package, English and German for example:\n"
                                 "  sudo apt install dict-freedict-eng-deu dict-freedict-deu-eng\n"
                                 "and start vordana again; it offers to import them. Or import a\n"
                                 "dictionary you have with vordana-import:\n"
                                 "  vordana-import freedict-eng-deu freedict-deu-eng\n\n"
                                 "File, Read Config File opens a pair from anywhere.";

// The offer of the few pairs installed: one Return imports them.
std::string OfferText(const std::vector<CLanguagePairChoice>& choices, const std::string& pairsFolder)
{
    std::string text = "No dictionary has been imported yet. These are installed on this system:\n";
    for (const CLanguagePairChoice& choice : choices)
        text += "  " + CDictImportChoiceDialog::LineFor(choice) + "\n";
    text += "\nImport " + std::string(choices.size() == 1 ? "it" : "them") + " now, into " + pairsFolder + "?";
    return text;
}

} // namespace

void CDictMainDialog::StartFromMenu(const CMenuStartPlaces& places)
{
    m_fromMenu = true;
    m_menuPlaces = places;
    m_startupPathFound = false;
}

void CDictMainDialog::OpenFromMenu()
{
    const std::vector<CImportedPair> pairs = FindImportedPairs(m_menuPlaces.pairsFolder);
    if (pairs.empty()) {
        OfferSystemDictionaries();
        return;
    }
    if (const std::string last = LastOpenedPair(m_menuPlaces.pairsFolder); !last.empty())
        OpenPairFromMenu(last);
    else if (pairs.size() == 1)
        OpenPairFromMenu(pairs.front().configPath);
    else
        // Chosen once the window shows, from the folder of pairs, where
        // the dialog opens.
        PostMessage(WM_COMMAND, ID_FILE_READCONFIG);
}

void CDictMainDialog::OpenPairFromMenu(const std::string& path)
{
    // Found in the folder, not chosen: whatever was planted there under a
    // pair's name fails at once instead of being read for as long as it
    // lasts.
    if (IsPlausiblePairConfig(path))
        LoadFromItsFolder(path);
    else
        ShowConfigError(path.c_str());
}

void CDictMainDialog::OfferSystemDictionaries()
{
    const std::vector<CSystemDictionary> found = FindSystemDictionaries(m_menuPlaces.systemRoots);
    if (found.empty()) {
        MessageBox(kNothingInstalled, nullptr, MB_OK | MB_ICONINFORMATION);
        return;
    }
    const std::vector<CLanguagePairChoice> choices = GroupByLanguagePair(found, DesktopLanguages());
    std::vector<CSystemDictionary> chosen;
    if (choices.size() <= kOfferedAtOnce) {
        if (MessageBox(OfferText(choices, m_menuPlaces.pairsFolder).c_str(), nullptr, MB_YESNO | MB_ICONQUESTION) !=
            IDYES)
            return;
        for (const CLanguagePairChoice& choice : choices)
            chosen.push_back(choice.sources.front());
    } else {
        CDictImportChoiceDialog choosing(choices, m_menuPlaces.pairsFolder, this);
        if (choosing.DoModal() != IDOK)
            return;
        chosen = choosing.Chosen();
    }
    if (chosen.empty())
        return;
    const std::string dataHome = std::filesystem::path(m_menuPlaces.pairsFolder).parent_path().string();
    CDictImportDialog importing(chosen, dataHome, this);
    importing.DoModal();
    const CImportOutcome& outcome = importing.Outcome();
    if (!outcome.failures.empty()) {
        std::string text = "These could not be imported:\n";
        for (const std::string& failure : outcome.failures)
            text += "  " + failure + "\n";
        MessageBox(text.c_str(), "Import Error", MB_OK | MB_ICONWARNING);
    }
    if (!outcome.notes.empty()) {
        std::string text = "Imported, but the words cannot show yet:\n";
        for (const std::string& note : outcome.notes)
            text += "  " + note + "\n";
        MessageBox(text.c_str(), "Fonts", MB_OK | MB_ICONINFORMATION);
    }
    if (outcome.configs.size() == 1)
        OpenPairFromMenu(outcome.configs.front());
    else if (outcome.configs.size() > 1)
        PostMessage(WM_COMMAND, ID_FILE_READCONFIG);
}
