// Message maps: a message goes to the first entry for it, looking in the
// object's class first and then up through its bases.

#include "dialog_driver.h"
#include "layer_dialogs.h"

#include <gtest/gtest.h>

#include <QTest>

#include <string>
#include <vector>

namespace {

class CBaseRouting : public CDialog
{
public:
    CBaseRouting() : CDialog(IDD_KEYS) {}

    // Shared by both classes: each handler adds its name, so the list shows which handlers ran and
    // in what order.
    std::vector<std::string> calls;

    void OnFirst() { calls.push_back("base first"); }
    void OnSecond() { calls.push_back("base second"); }
    // Notes the size the message carried, so that a test can compare it with the client area.
    void OnSize(UINT, int cx, int cy) { calls.push_back("base size " + std::to_string(cx) + "x" + std::to_string(cy)); }

    DECLARE_MESSAGE_MAP()
};

// The derived class has no entry for IDC_FIRST or for the size message, so both are found here
// when its own map has been searched.
BEGIN_MESSAGE_MAP(CBaseRouting, CDialog)
    ON_BN_CLICKED(IDC_FIRST, OnFirst)
    ON_BN_CLICKED(IDC_SECOND, OnSecond)
    ON_WM_SIZE()
END_MESSAGE_MAP()

class CDerivedRouting : public CBaseRouting
{
public:
    // Named differently from OnSecond, so it hides and overrides nothing: the map entry alone
    // makes it win.
    void OnSecondHere() { calls.push_back("derived second"); }
    // Neither map here lists IDCANCEL. The entry is CDialog's, and the virtual call brings it down
    // to this class.
    void OnCancel() override { calls.push_back("derived cancel"); }
    void OnNotifyDoubleClick() { calls.push_back("double click"); }

    DECLARE_MESSAGE_MAP()
};

// The second name is the map to search next, so a wrong base here would cut off the handlers
// above.
BEGIN_MESSAGE_MAP(CDerivedRouting, CBaseRouting)
    ON_BN_CLICKED(IDC_SECOND, OnSecondHere)
    ON_BN_DOUBLECLICKED(IDC_NOTIFY, OnNotifyDoubleClick)
END_MESSAGE_MAP()

struct RoutingCase
{
    const char* label;
    UINT command;
    std::vector<std::string> calls;
};

TEST(MessageMap, CommandsGoToTheMostDerivedEntry)
{
    const RoutingCase cases[] = {
        {"entry only in the base map", IDC_FIRST, {"base first"}},
        {"entry in both maps", IDC_SECOND, {"derived second"}},
        {"cancel through the dialog's map to the virtual override", IDCANCEL, {"derived cancel"}},
        {"no entry anywhere", IDC_LABEL, {}},
    };
    CDerivedRouting dialog;
    ASSERT_TRUE(dialog.Create(IDD_KEYS));
    for (const RoutingCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Creating the dialog or the case before may have left calls in the list.
        dialog.calls.clear();
        // The low word carries the control's id and the high word the notification, as a real
        // click would send them.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(c.command, BN_CLICKED), 0);
        EXPECT_EQ(c.calls, dialog.calls);
    }
    dialog.DestroyWindow();
}

TEST(MessageMap, ClicksAndResizesReachTheBaseHandlers)
{
    CDerivedRouting dialog;
    ASSERT_TRUE(dialog.Create(IDD_KEYS));
    dialog.ShowWindow(SW_SHOW);
    Click(dialog.GetDlgItem(IDC_FIRST));
    // Showing the window and clicking add calls of their own; from here on, what is noted comes
    // from the resize.
    dialog.calls.clear();
    WidgetOf(&dialog)->resize(300, 200);
    CRect client;
    dialog.GetClientRect(&client);
    ASSERT_FALSE(dialog.calls.empty());
    // Compared with the client area instead of a fixed 300x200, and with the last call, since one
    // resize may bring several size messages.
    EXPECT_EQ("base size " + std::to_string(client.Width()) + "x" + std::to_string(client.Height()),
              dialog.calls.back());
    dialog.DestroyWindow();
}

TEST(MessageMap, UnhandledCommandsGoOnToTheApplication)
{
    // The application routes the standard Help command to its handler.
    EXPECT_TRUE(AfxGetApp()->HasHandler(WM_COMMAND, 0, ID_HELP));
    EXPECT_FALSE(AfxGetApp()->HasHandler(WM_COMMAND, 0, IDC_FIRST));
}

TEST(MessageMap, DoubleClicksAreToldOnlyByButtonsThatSendThem)
{
    CDerivedRouting dialog;
    ASSERT_TRUE(dialog.Create(IDD_KEYS));
    dialog.ShowWindow(SW_SHOW);
    for (int id : {IDC_NOTIFY, IDC_SECOND}) {
        SCOPED_TRACE(id);
        dialog.calls.clear();
        QWidget* button = WidgetOf(dialog.GetDlgItem(id));
        QTest::mouseDClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        // A search, not a comparison of the whole list, because a double click can also bring
        // ordinary click calls such as "derived second".
        const bool told = std::find(dialog.calls.begin(), dialog.calls.end(), "double click") != dialog.calls.end();
        EXPECT_EQ(id == IDC_NOTIFY, told);
    }
    dialog.DestroyWindow();
}

} // namespace
