#pragma once

#include "dict_pair.h"
#include "framework.h"
#include "menu_start.h"

#include <string>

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

    // The pair the window shows, for tests.
    CDictPair& Pair() { return m_dictionaries; }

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
    // Shows the About sheet.
    void OnAbout();

    DECLARE_MESSAGE_MAP()

private:
    // Creates the menu bar with its File pop-up and makes it the window's.
    void BuildMenus();
    // Ctrl+1 and Ctrl+2 for the language buttons, Ctrl+O and Ctrl+Q for
    // the File menu's items, which show them.
    void InstallShortcuts();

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

    // Places the six controls for a client area of cx by cy pixels.
    void LayoutControls(int cx, int cy);

    HICON m_hIcon;
    CDictPair m_dictionaries;
    // Empty for dict.cfg in the working directory.
    std::string m_startupConfig;
    bool m_fromMenu = false;
    CMenuStartPlaces m_menuPlaces;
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
