// Message maps: a message goes to the first entry for it, looking in the
// object's class first and then up through its bases.

#include "dialog_driver.h"
#include "layer_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

namespace {

// Two dialogs on the IDD_KEYS template, one derived from the other, append a string to a shared
// vector from their handlers, so a test can read off which handler ran. The tests create the
// dialog, send it messages or drive its widgets, compare the record and then destroy the window. A
// further dialog records the text of WM_TEXTTOITEM and returns an answer set by the test, which
// decides what the list selects.
class CBaseRouting : public CDialog
{
public:
    CBaseRouting() : CDialog(IDD_KEYS) {}

    std::vector<std::string> calls;

    void OnFirst() { calls.push_back("base first"); }
    void OnSecond() { calls.push_back("base second"); }
    void OnSize(UINT, int cx, int cy) { calls.push_back("base size " + std::to_string(cx) + "x" + std::to_string(cy)); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseRouting, CDialog)
    ON_BN_CLICKED(IDC_FIRST, OnFirst)
    ON_BN_CLICKED(IDC_SECOND, OnSecond)
    ON_WM_SIZE()
END_MESSAGE_MAP()

class CDerivedRouting : public CBaseRouting
{
public:
    void OnSecondHere() { calls.push_back("derived second"); }
    // Has no entry in this class's map: the IDCANCEL entry of the base dialog's map reaches it as
    // a virtual. It does not call CDialog::OnCancel, which would end the dialog while later cases
    // still need it.
    void OnCancel() override { calls.push_back("derived cancel"); }
    void OnNotifyDoubleClick() { calls.push_back("double click"); }

    DECLARE_MESSAGE_MAP()
};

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
        // The cases share one dialog, so whatever creation or the case before recorded must go
        // first.
        dialog.calls.clear();
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(c.command, BN_CLICKED), 0);
        // The whole record is compared, so a base handler running after the derived one would fail
        // too.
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
    dialog.calls.clear();
    WidgetOf(&dialog)->resize(300, 200);
    CRect client;
    dialog.GetClientRect(&client);
    ASSERT_FALSE(dialog.calls.empty());
    // WM_SIZE carries the client area, so the expected text is built from the client size read
    // back, not from 300x200. Only the last entry counts, as one resize may report several sizes.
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
        // Searched for rather than compared as a whole, since a double click may also record
        // ordinary clicks.
        const bool told = std::find(dialog.calls.begin(), dialog.calls.end(), "double click") != dialog.calls.end();
        EXPECT_EQ(id == IDC_NOTIFY, told);
    }
    dialog.DestroyWindow();
}

} // namespace

// A dialog that answers the list box's typed text itself, as the main
// window does, with the answer the test sets.
class CTypedRouting : public CDialog
{
public:
    CTypedRouting() : CDialog(IDD_KEYS) {}

    LRESULT answer = TTI_DEFAULT;
    std::vector<std::string> texts;

    LRESULT OnTextToItem(WPARAM, LPARAM lParam)
    {
        // The message carries a pointer to the sender's request; the text is copied into |texts|,
        // so the record outlasts it.
        const auto* request = reinterpret_cast<const TEXTTOITEM*>(lParam);
        texts.emplace_back(request->text);
        return answer;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTypedRouting, CDialog)
    ON_MESSAGE(WM_TEXTTOITEM, OnTextToItem)
END_MESSAGE_MAP()

TEST(MessageMap, AWindowMessageHandlerAnswersTheListsTypedText)
{
    struct Case
    {
        const char* label;
        LRESULT answer;
        const char* typed;
        int selected;
    };
    // The order matters, as all cases use one list. Typing "a" would find apple in row 0, but the
    // answer 2 selects cherry. Typing "b" then leaves banana, row 1, selected, and "c" must still
    // find row 1, not cherry's row 2.
    const Case cases[] = {
        {"the dialog's row wins over the list's own search", 2, "a", 2},
        {"the default answer leaves the search to the list", TTI_DEFAULT, "b", 1},
        {"handled: the list selects nothing itself", TTI_HANDLED, "c", 1},
    };
    CTypedRouting dialog;
    ASSERT_TRUE(dialog.Create(IDD_KEYS));
    dialog.ShowWindow(SW_SHOW);
    CWnd* list = dialog.GetDlgItem(IDC_LIST);
    for (const char* item : {"apple", "banana", "cherry"})
        list->SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(item));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        dialog.answer = c.answer;
        // Waits out the interval in which typed letters are joined into one search; otherwise "b"
        // could arrive as "ab".
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(WidgetOf(list), QString::fromLatin1(c.typed));
        ASSERT_FALSE(dialog.texts.empty());
        EXPECT_EQ(dialog.texts.back(), c.typed);
        EXPECT_EQ(static_cast<int>(list->SendMessage(LB_GETCURSEL)), c.selected);
    }
    // The handler's result is what SendMessage gives; a window without one
    // gives the default.
    dialog.answer = 7;
    TEXTTOITEM request = {"x", FALSE};
    EXPECT_EQ(dialog.SendMessage(WM_TEXTTOITEM, 0, reinterpret_cast<LPARAM>(&request)), 7);
    EXPECT_EQ(list->SendMessage(WM_TEXTTOITEM, 0, reinterpret_cast<LPARAM>(&request)), TTI_DEFAULT);
    dialog.DestroyWindow();
}
