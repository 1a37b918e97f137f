#pragma once

#include "dict_pair.h"
#include "framework.h"
#include "language_analysers.h"
#include "menu_start.h"
#include "word_lookup.h"

#include <memory>
#include <string>
#include <vector>

// The program's one window: the word list, the two language buttons in
// their group, the translation box and the Quit button, with a File and an
// About menu. It owns the dictionary pair for its whole life.
class CDictMainDialog : public CDialog
{
public:
    CDictMainDialog(CWnd* parent = nullptr);
    ~CDictMainDialog() override;

    // Loads |path| at start instead of dict.cfg in the working directory,
    // after changing to the folder that holds it, as a file chosen from the
    // File menu is loaded. Null keeps dict.cfg.
    void SetStartupConfig(const char* path);

    // Starts as the desktop's menu entry asks (vordana --from-menu): instead
    // of dict.cfg in the working directory, the pair opened last from the
    // menu, else the only one imported, else the person chooses one from
    // the folder of |places|; with none imported, offers to import the
    // dictionaries installed on the system. Every pair opened is recorded
    // in that folder. A configuration given to SetStartupConfig wins.
    void StartFromMenu(const CMenuStartPlaces& places);

    // Looks |word| up once the window shows (vordana --lookup WORD), as a
    // word handed over by another run of the program is.
    void SetStartupWord(const std::string& word);

    // The session-bus name a running window takes words under.
    static const char kLookupService[];

    // The pair the window shows, for tests.
    CDictPair& Pair() { return m_dictionaries; }

    // Begins reading the start-up configuration's files, which goes on
    // while the window creates itself, then runs the dialog.
    std::intptr_t DoModal() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    // Enter alone never ends the dialog.
    void OnOK() override;
    // Asks before quitting; only Yes ends the dialog.
    void OnCancel() override;

    void OnSysCommand(UINT id, LPARAM lParam);
    void OnPaint();
    HICON OnQueryDragIcon();

    // Places the controls for the new client size, once the window shows.
    void OnSize(UINT type, int cx, int cy);
    // Holds the window to its smallest size: 40% of the screen each way.
    void OnSizing(UINT edge, LPRECT proposed);

    // Lets the user pick a configuration file and loads it.
    void OnReadConfigFile();
    void OnLanguage1();
    void OnLanguage2();
    // Ctrl+1 and Ctrl+2: what a click on the button does.
    void OnChooseLanguage1();
    void OnChooseLanguage2();
    // Shows the translations of the selected word, one per line.
    void ShowTranslations();
    // Gives the word list the words of the rows it asks for.
    void OnGetWordTexts(NMHDR* header, LRESULT* result);
    // Shows the About sheet.
    void OnAbout();
    // The text typed or pasted into the word list, looked up in the shown
    // direction; answers the list with the row to select.
    LRESULT OnTextToItem(WPARAM, LPARAM lParam);
    // A word handed over by another run of the program (vordana --lookup).
    LRESULT OnCopyData(WPARAM, LPARAM lParam);
    // The word list has the focus: the person may be about to type, so the
    // analysers of the direction shown are read ahead.
    void OnWordListFocus();

    DECLARE_MESSAGE_MAP()

private:
    // Creates the menu bar with its File pop-up and makes it the window's.
    void BuildMenus();
    // Ctrl+1 and Ctrl+2 for the language buttons, Ctrl+O and Ctrl+Q for
    // the File menu's items, which show them.
    void InstallShortcuts();
    // Takes words from later runs of the program over the session bus.
    void ServeLookups();
    // Forgets the analysers of the pair shown before.
    void ForgetAnalysers();

    // Loads the configuration given by SetStartupConfig, else "dict.cfg"
    // from the working directory, else starts as from the menu.
    void LoadStartupConfig();
    // The start from the menu (see StartFromMenu).
    void OpenFromMenu();
    // Offers to import what the system has, and opens what was imported.
    void OfferSystemDictionaries();
    // Opens a pair the menu start found in the folder of pairs; the
    // configuration error for anything that cannot be one.
    void OpenPairFromMenu(const std::string& path);
    // Loads |path| as a configuration named at start: from its folder.
    void LoadFromItsFolder(const std::string& path);
    // Makes |path| absolute and the working directory its folder, so that
    // the files it names are found from there.
    static std::string EnterFolderOf(const std::string& path);
    // The configuration the start-up loads without asking (one given to
    // SetStartupConfig, else dict.cfg in the working directory), found once;
    // empty when the start from the menu decides.
    const std::string& StartupConfigPath();
    // Loads the configuration at |path|, showing direction 0 on success and
    // the configuration error otherwise.
    void LoadConfig(const char* path);
    void ShowConfigError(const char* path);
    // Shows direction |direction|: the language names on the buttons, its
    // button checked, and its words in the list unless it was shown already.
    void SelectLanguage(int direction);
    // Names the word list for screen readers after the language whose
    // words it holds.
    void NameWordList(int direction);

    // Keeps the dictionary whose words the list shows when a load would
    // free it, so the list still reads them.
    static bool KeepListedWords(CDictionary* dictionary, void* dialog);

    // Places the six controls for a client area of cx by cy pixels.
    void LayoutControls(int cx, int cy);

    // The direction shown, or -1.
    int ShownDirection() const;
    // |word| looked up among the headwords of |direction|.
    CWordLookup LookUpIn(int direction, const std::string& word);
    // After a change of direction with the keys: reads the new direction's
    // analysers ahead where the word list has the focus.
    void ReadAheadWhereTyped();
    // The analysers of |direction|'s language (language_analysers.h).
    CLanguageAnalysers& AnalysersOf(int direction);
    // Those of |direction|'s language in the order they are asked, read
    // now unless they were read ahead; none for a language without one.
    const std::vector<const CLemmaSource*>& Analysers(int direction);
    // Looks up a word from outside the window: in the direction shown,
    // else in the other one where it is a headword only there (switching
    // as a click on its button does).
    void LookUpFromOutside(const std::string& word);
    // Whether |found| in |direction| is a headword spelled exactly as |word|.
    bool IsSpelledSo(int direction, const CWordLookup& found, const std::string& word) const;
    // Selects the word at |row| and shows its translations, as a click.
    void ShowWordAt(int row);
    // Nothing found: no word selected, the caret where the word would
    // stand, an empty translation box and, with |beep|, the system's
    // warning sound.
    void ShowNotFound(int row, bool beep);

    HICON m_hIcon;
    CDictPair m_dictionaries;
    // The dictionary whose words the list shows (it reads them from there),
    // or null; it is the pair's, or the one kept when a load replaced it.
    CDictionary* m_listed = nullptr;
    std::unique_ptr<CDictionary> m_keptWords;
    // Empty for dict.cfg in the working directory.
    std::string m_startupConfig;
    std::string m_startupPath;
    bool m_startupPathFound = false;
    bool m_fromMenu = false;
    CMenuStartPlaces m_menuPlaces;
    std::string m_startupWord;
    // The text typed last when it found nothing, else empty.
    std::string m_notFoundText;
    // Per direction; reset by each load.
    std::unique_ptr<CLanguageAnalysers> m_analysers[2];
    CMenu m_menuBar;
    CMenu m_fileMenu;
    HACCEL m_shortcuts = nullptr;
    CButton m_quitButton;
    CEdit m_translationBox;
    CButton m_language2Button;
    CButton m_language1Button;
    CListBox m_wordList;
    CButton m_languageGroup;
    // Indexed by direction: 0 is language 1, 1 is language 2.
    CButton* m_languageButtons[2];
};
