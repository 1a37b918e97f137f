/*
 * Builds the main window, ties its messages to their handlers and holds the menus, the shortcuts,
 * the About sheet and the quit question. OnInitDialog attaches the controls first, then loads the
 * start-up configuration, which fills them, and then adds the menus and shortcuts. The Quit
 * button, the Quit menu item and Ctrl+Q share IDCANCEL, so they all end in OnCancel.
 */
#include "dict_main_dialog.h"

#include "dict_about_dialog.h"
#include "dict_property_sheet.h"
#include "dictionary.h"
#include "resource.h"

#include <iterator>

BEGIN_MESSAGE_MAP(CDictMainDialog, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_LBN_SELCHANGE(IDC_WORDS, ShowTranslations)
    ON_NOTIFY(LBN_GETDISPINFO, IDC_WORDS, OnGetWordTexts)
    ON_WM_SIZING()
    ON_BN_CLICKED(IDC_LANGUAGE1, OnLanguage1)
    ON_BN_CLICKED(IDC_LANGUAGE2, OnLanguage2)
    ON_WM_SIZE()
    ON_COMMAND(ID_FILE_READCONFIG, OnReadConfigFile)
    ON_COMMAND(ID_APP_ABOUT_SHEET, OnAbout)
    ON_BN_DOUBLECLICKED(IDCANCEL, OnCancel)
    ON_COMMAND(ID_CHOOSE_LANGUAGE1, OnChooseLanguage1)
    ON_COMMAND(ID_CHOOSE_LANGUAGE2, OnChooseLanguage2)
    ON_MESSAGE(WM_TEXTTOITEM, OnTextToItem)
    ON_MESSAGE(WM_COPYDATA, OnCopyData)
    ON_LBN_SETFOCUS(IDC_WORDS, OnWordListFocus)
END_MESSAGE_MAP()

CDictMainDialog::CDictMainDialog(CWnd* parent)
    : CDialog(IDD_VORDANA_DIALOG, parent), m_hIcon(AfxGetApp() ? AfxGetApp()->LoadIcon(IDR_MAINFRAME) : nullptr),
      m_languageButtons{&m_language1Button, &m_language2Button}
{
    // Registered before any load, so that a load replacing the pair hands the dictionary the list
    // still reads to m_keptWords instead of freeing it.
    m_dictionaries.SetDictionaryKeeper(KeepListedWords, this);
}

CDictMainDialog::~CDictMainDialog()
{
    // The window goes first, while the control members and the accelerator table it uses still
    // exist.
    DestroyWindow();
    DestroyAcceleratorTable(m_shortcuts);
}

void CDictMainDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDCANCEL, m_quitButton);
    DDX_Control(exchange, IDC_TRANSLATION, m_translationBox);
    DDX_Control(exchange, IDC_LANGUAGE2, m_language2Button);
    DDX_Control(exchange, IDC_LANGUAGE1, m_language1Button);
    DDX_Control(exchange, IDC_WORDS, m_wordList);
    DDX_Control(exchange, IDC_LANGUAGE_GROUP, m_languageGroup);
}

BOOL CDictMainDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // What a screen reader says for the two controls without a caption.
    SetAccessibleName(m_wordList.m_hWnd, "Words");
    SetAccessibleName(m_translationBox.m_hWnd, "Translations");

    if (CMenu* systemMenu = GetSystemMenu(false)) {
        CString aboutItem;
        aboutItem.LoadString(IDS_ABOUTBOX);
        // Without a caption neither the separator nor the item is added.
        if (!aboutItem.IsEmpty()) {
            systemMenu->AppendMenu(MF_SEPARATOR);
            systemMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, aboutItem);
        }
    }

    SetIcon(m_hIcon, true);
    SetIcon(m_hIcon, false);

    LoadStartupConfig();
    BuildMenus();
    InstallShortcuts();
    ServeLookups();
    return TRUE;
}

void CDictMainDialog::BuildMenus()
{
    m_fileMenu.CreatePopupMenu();
    m_fileMenu.AppendMenu(MF_STRING, ID_FILE_READCONFIG, "&Read Config File");
    m_fileMenu.AppendMenu(MF_STRING, IDCANCEL, "&Quit");
    m_menuBar.CreateMenu();
    m_menuBar.AppendMenu(MF_POPUP, reinterpret_cast<std::uintptr_t>(m_fileMenu.GetSafeHmenu()), "&File");
    m_menuBar.AppendMenu(MF_STRING, ID_APP_ABOUT_SHEET, "&About");
    SetMenu(&m_menuBar);
}

void CDictMainDialog::InstallShortcuts()
{
    const ACCEL keys[] = {
        {FVIRTKEY | FCONTROL, '1', ID_CHOOSE_LANGUAGE1},
        {FVIRTKEY | FCONTROL, '2', ID_CHOOSE_LANGUAGE2},
        {FVIRTKEY | FCONTROL, 'O', ID_FILE_READCONFIG},
        {FVIRTKEY | FCONTROL, 'Q', IDCANCEL},
    };
    m_shortcuts = CreateAcceleratorTable(keys, static_cast<int>(std::size(keys)));
    SetAccelerators(m_shortcuts);
}

void CDictMainDialog::OnChooseLanguage1()
{
    // SendMessage returns once the click has been handled, so OnLanguage1 has already changed the
    // direction when the analysers are read ahead.
    m_language1Button.SendMessage(BM_CLICK);
    ReadAheadWhereTyped();
}

void CDictMainDialog::OnChooseLanguage2()
{
    m_language2Button.SendMessage(BM_CLICK);
    ReadAheadWhereTyped();
}

void CDictMainDialog::OnSysCommand(UINT id, LPARAM lParam)
{
    // The system uses the low four bits of a WM_SYSCOMMAND identifier itself: 0xF012 becomes
    // 0xF010 once masked. IDM_ABOUTBOX must have those bits clear to match.
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
        CDictAboutDialog about;
        about.DoModal();
    } else {
        CDialog::OnSysCommand(id, lParam);
    }
}

void CDictMainDialog::OnPaint()
{
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);
    CRect client;
    GetClientRect(&client);
    // The + 1 rounds an odd gap up: a client area 47 wide with an icon 32 wide gives (47 - 32 + 1)
    // / 2 = 8.
    const int x = (client.Width() - iconWidth + 1) / 2;
    const int y = (client.Height() - iconHeight + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

void CDictMainDialog::OnAbout()
{
    // The sheet is given pointers to pages that are locals of this method, so it is deleted before
    // they go out of scope.
    auto* sheet = new CDictPropertySheet(nullptr, nullptr);
    CPropertyPage version(IDD_VERSION_PAGE);
    CPropertyPage authors(IDD_AUTHORS_PAGE);
    CPropertyPage thanks(IDD_THANKS_PAGE);
    sheet->AddPage(&version);
    sheet->AddPage(&authors);
    sheet->AddPage(&thanks);
    sheet->m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet->DoModal();
    delete sheet;
}

HICON CDictMainDialog::OnQueryDragIcon()
{
    return m_hIcon;
}

void CDictMainDialog::OnOK()
{
}

void CDictMainDialog::OnCancel()
{
    // Any answer but Yes skips CDialog::OnCancel, which is what would end the dialog, so the
    // window stays open.
    if (MessageBox("Do you really want to quit?", nullptr, MB_YESNO | MB_ICONQUESTION) == IDYES)
        CDialog::OnCancel();
}
