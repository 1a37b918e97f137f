// The About sheet of the menu bar: three pages and a single Close button.

#include "dialog_driver.h"
#include "dict_main_dialog.h"
#include "dict_property_sheet.h"
#include "resource.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <regex>

namespace {

// Opens the About sheet from a running main window, records what it shows and compares the record
// once the run is over. InspectSheetThen only sets up a wait, so it has to come before the menu
// choice that brings up the modal sheet. When ShownTabs finds the sheet, the callback fills a
// SheetSeen through a plain pointer and closes the sheet, so the record must outlive the wait. The
// remaining tests examine property sheets directly, without the main window.
struct SheetSeen
{
    std::vector<std::string> tabs;
    // Stays -1 if the inspection never ran, so a test that expects page 0 cannot pass by default.
    int current = -1;
    std::vector<std::string> visibleButtons;
    std::string firstPageText;
    // One entry per tab in tab order, so an index here is also a page index.
    std::vector<std::string> pageTexts;
    // The wait for the sheet ends with the record it fills.
    QObject waiting;
};

// The tabs of the shown sheet, or null.
QTabWidget* ShownTabs()
{
    QTabWidget* tabs = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->findChild<QTabWidget*>())
            tabs = window->findChild<QTabWidget*>();
    }
    return tabs;
}

// Looks at the sheet once it shows, then either switches to its last page
// and presses Close, or closes it with Escape.
void InspectSheetThen(SheetSeen* seen, bool pressClose)
{
    WhenReady(&seen->waiting, "the About sheet to show", [] { return ShownTabs() != nullptr; },
              [seen, pressClose] {
                  QTabWidget* tabs = ShownTabs();
                  for (int i = 0; i < tabs->count(); ++i)
                      seen->tabs.push_back(tabs->tabText(i).toStdString());
                  // The opening page and its text are read first, because the loop over the pages
                  // further down changes the current tab.
                  seen->current = tabs->currentIndex();
                  if (auto* label = tabs->currentWidget()->findChild<QLabel*>())
                      seen->firstPageText = label->text().toStdString();
                  QPushButton* close = nullptr;
                  for (QPushButton* button : tabs->window()->findChildren<QPushButton*>()) {
                      // Hidden buttons are left out of the record. With several visible ones, the
                      // last found would be the one pressed.
                      if (button->isVisible()) {
                          seen->visibleButtons.push_back(button->text().toStdString());
                          close = button;
                      }
                  }
                  for (int i = 0; i < tabs->count(); ++i) {
                      tabs->setCurrentIndex(i);
                      auto* label = tabs->currentWidget()->findChild<QLabel*>();
                      // A page without a label still adds an empty entry, which keeps the later
                      // indexes in step with the tabs.
                      seen->pageTexts.push_back(label ? label->text().toStdString() : std::string());
                  }
                  // If no visible button was found, Escape is sent even when Close was asked for,
                  // so the modal sheet still gets a request to end.
                  if (pressClose && close)
                      close->click();
                  else
                      QTest::keyClick(tabs, Qt::Key_Escape);
              });
}

// Shows the sheet twice in one run, closed first by its button and then by Escape. Both records
// must match, and the main window must survive the Escape.
TEST(AboutSheet, ShowsThreePagesVersionFirstAndOnlyClose)
{
    WorkingFolder folder;
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    SheetSeen first;
    SheetSeen second;
    RunModal(dialog, [&] {
        InspectSheetThen(&first, true);
        ASSERT_TRUE(ChooseMenu(&dialog, {"&About"}));
        InspectSheetThen(&second, false);
        ASSERT_TRUE(ChooseMenu(&dialog, {"&About"}));
        EXPECT_TRUE(dialog.IsWindowVisible());
    });

    for (const SheetSeen* seen : {&first, &second}) {
        EXPECT_EQ((std::vector<std::string>{"Version", "Authors", "Thanks to"}), seen->tabs);
        EXPECT_EQ(0, seen->current);
        EXPECT_EQ(std::vector<std::string>{"Close"}, seen->visibleButtons);
        // A find result of 0 means that the text starts with these lines, not merely that it
        // contains them.
        EXPECT_EQ(0u, seen->firstPageText.find("Dictionary\n\nVersion 0.0.1\n\n"));
    }
}

TEST(AboutSheet, TheAuthorsPageNamesAnAddressTheReadmeGivesToo)
{
    WorkingFolder folder;
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    SheetSeen seen;
    RunModal(dialog, [&] {
        InspectSheetThen(&seen, true);
        ASSERT_TRUE(ChooseMenu(&dialog, {"&About"}));
    });
    ASSERT_EQ(3u, seen.pageTexts.size());
    std::smatch address;
    ASSERT_TRUE(std::regex_search(seen.pageTexts[1], address, std::regex("[a-z0-9.-]+@[a-z0-9-]+(\\.[a-z0-9-]+)+")))
        << seen.pageTexts[1];
    const std::string readme = ReadFile(VORDANA_SOURCE_DIR "/README.md");
    // The search for the address starts at this heading, so a mention earlier in the readme does
    // not count.
    const std::size_t contact = readme.find("\n## Contact\n");
    ASSERT_NE(std::string::npos, contact);
    EXPECT_NE(std::string::npos, readme.find(address.str(), contact)) << address.str();
}

TEST(AboutSheet, CarriesItsRunTimeClass)
{
    CDictPropertySheet sheet;
    const CRuntimeClass* kind = sheet.GetRuntimeClass();
    EXPECT_STREQ("CDictPropertySheet", kind->m_lpszClassName);
    EXPECT_EQ(RUNTIME_CLASS(CPropertySheet), kind->m_pBaseClass);
    EXPECT_TRUE(sheet.IsKindOf(RUNTIME_CLASS(CDialog)));
    EXPECT_FALSE(sheet.IsKindOf(RUNTIME_CLASS(CPropertyPage)));
}

// The three flag sets give no flag: Apply without Help; PSH_NOAPPLYNOW: neither; PSH_HASHELP:
// both. OK and Cancel must be there in all three.
TEST(PropertySheet, ShowsOkCancelAndApplyUnlessTheFlagsSayOtherwise)
{
    for (DWORD flags : {DWORD{0}, PSH_NOAPPLYNOW, PSH_HASHELP}) {
        SCOPED_TRACE(flags);
        CPropertySheet sheet("Sheet");
        CPropertyPage page(IDD_THANKS_PAGE);
        sheet.AddPage(&page);
        // Set before the sheet runs, because the buttons are looked up as soon as it is up.
        sheet.m_psh.dwFlags = flags;
        RunModal(sheet, [&] {
            EXPECT_NE(nullptr, sheet.GetDlgItem(IDOK));
            EXPECT_NE(nullptr, sheet.GetDlgItem(IDCANCEL));
            EXPECT_EQ(!(flags & PSH_NOAPPLYNOW), sheet.GetDlgItem(ID_APPLY_NOW) != nullptr);
            EXPECT_EQ((flags & PSH_HASHELP) != 0, sheet.GetDlgItem(IDHELP) != nullptr);
            EXPECT_EQ(0, sheet.GetActiveIndex());
            EXPECT_NE(nullptr, page.m_hWnd);
        });
    }
}

} // namespace
