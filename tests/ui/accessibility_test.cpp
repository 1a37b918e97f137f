// What a screen reader is told about the windows, read through Qt's
// accessible interfaces, the ones its AT-SPI bridge serves: roles, names,
// states and relations of the main window's controls, the language
// buttons' action, which must do what a click does, and the name change
// that is spoken when Ctrl+1 or Ctrl+2 changes the direction.

#include "dialog_driver.h"
#include "dict_main_dialog.h"
#include "layer_dialogs.h"
#include "resource.h"
#include "small_pair.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTabWidget>

#include <string>
#include <vector>

namespace {

// Reads the windows' accessible interfaces while a dialog runs modally and compares roles, names,
// states and relations with what the controls show. Accessible leads from a dialog layer window to
// Qt's interface for its widget, and the helpers after it turn names, children and relations into
// strings that compare in assertions. The fixture's tests share a small English-Romanian pair that
// is on disk before a dialog starts. The interfaces belong to live widgets, so they are used
// inside the run, and only copied strings and values are checked after it.
QAccessibleInterface* Accessible(const CWnd* window)
{
    return QAccessible::queryAccessibleInterface(WidgetOf(window));
}

// A missing interface gives "(none)", so a failed comparison shows it as a name instead of ending
// in a null access.
std::string Name(QAccessibleInterface* accessible)
{
    return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string("(none)");
}

std::vector<std::string> ChildNames(QAccessibleInterface* accessible)
{
    std::vector<std::string> names;
    for (int i = 0; i < accessible->childCount(); ++i)
        names.push_back(Name(accessible->child(i)));
    return names;
}

// The names of the interfaces related to |accessible| by |relation|.
std::vector<std::string> Related(QAccessibleInterface* accessible, QAccessible::Relation relation)
{
    std::vector<std::string> names;
    // relations() already filters by the relation passed in, so the kind in each pair needs no
    // further look.
    for (const auto& [other, kind] : accessible->relations(relation))
        names.push_back(Name(other));
    return names;
}

class AccessibilityTest : public testing::Test
{
protected:
    // The members are built before this body runs, so the folder is already the working directory
    // when the pair is written.
    AccessibilityTest() { WriteSmallPair(folder); }

    WorkingFolder folder;
    MessageBoxRecorder boxes{IDNO};
};

// Walks from the frame to the group, its two buttons, the list and the translation box. The button
// captions and the list's name depend on the pair loaded at the start, with the first direction
// chosen.
TEST_F(AccessibilityTest, TheMainWindowIsAFrameWithItsControlsNamedAndTheButtonsInTheirGroup)
{
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        QAccessibleInterface* frame = Accessible(&dialog);
        ASSERT_NE(nullptr, frame);
        EXPECT_EQ(QAccessible::Window, frame->role());
        EXPECT_EQ("vordana", Name(frame));

        QAccessibleInterface* group = Accessible(dialog.GetDlgItem(IDC_LANGUAGE_GROUP));
        EXPECT_EQ(QAccessible::Grouping, group->role());
        EXPECT_EQ("Select Source Language", Name(group));
        EXPECT_EQ((std::vector<std::string>{"English", "Romanian"}), ChildNames(group));
        // The link between group and buttons is read from both ends: here the group gives the
        // buttons, and in the loop below each button gives the group.
        EXPECT_EQ((std::vector<std::string>{"English", "Romanian"}), Related(group, QAccessible::Labelled));

        struct Button
        {
            int id;
            const char* name;
            bool checked;
        };
        for (const Button& expected :
             {Button{IDC_LANGUAGE1, "English", true}, Button{IDC_LANGUAGE2, "Romanian", false}}) {
            SCOPED_TRACE(expected.name);
            QAccessibleInterface* button = Accessible(dialog.GetDlgItem(expected.id));
            EXPECT_EQ(QAccessible::RadioButton, button->role());
            EXPECT_EQ(expected.name, Name(button));
            EXPECT_TRUE(button->state().checkable);
            EXPECT_EQ(expected.checked, static_cast<bool>(button->state().checked));
            // Comparing pointers works because Qt caches one interface per object, so both ways of
            // reaching the group end at the same one.
            EXPECT_EQ(group, button->parent());
            EXPECT_EQ((std::vector<std::string>{"Select Source Language"}), Related(button, QAccessible::Label));
        }

        QAccessibleInterface* list = Accessible(dialog.GetDlgItem(IDC_WORDS));
        EXPECT_EQ(QAccessible::List, list->role());
        EXPECT_EQ("Words in English", Name(list));
        QAccessibleInterface* translations = Accessible(dialog.GetDlgItem(IDC_TRANSLATION));
        EXPECT_EQ(QAccessible::EditableText, translations->role());
        EXPECT_EQ("Translations", Name(translations));
        EXPECT_TRUE(translations->state().readOnly);

        // The client area holds the group, not the buttons it holds.
        QAccessibleInterface* client = group->parent();
        ASSERT_NE(nullptr, client);
        const std::vector<std::string> controls = ChildNames(client);
        EXPECT_EQ(1, std::count(controls.begin(), controls.end(), "Select Source Language"));
        EXPECT_EQ(0, std::count(controls.begin(), controls.end(), "English"));
        // Takes the last child and asks for its index again. The two agree only if counting,
        // fetching and looking up children leave out the same widgets.
        EXPECT_EQ(client->childCount() - 1, client->indexOfChild(client->child(client->childCount() - 1)));
    });
}

// Runs the same two switches in two separate dialogs, once through the accessible action and once
// through clicks, and compares the whole visible state after each switch.
TEST_F(AccessibilityTest, ALanguageButtonsActionIsAClick)
{
    struct Shown
    {
        int checked1;
        int checked2;
        std::vector<std::string> words;
        std::string listName;
        // Compares all four members, which is what lets the two vectors of snapshots be compared
        // as a whole.
        bool operator==(const Shown&) const = default;
    };
    const auto shown = [](CDialog& dialog) {
        return Shown{static_cast<CButton*>(dialog.GetDlgItem(IDC_LANGUAGE1))->GetCheck(),
                     static_cast<CButton*>(dialog.GetDlgItem(IDC_LANGUAGE2))->GetCheck(),
                     ListItems(dialog.GetDlgItem(IDC_WORDS)), Name(Accessible(dialog.GetDlgItem(IDC_WORDS)))};
    };
    std::vector<Shown> byAction;
    std::vector<Shown> byClick;
    CDictMainDialog acted;
    RunModal(acted, [&] {
        // Starts with the second language because the first is already checked when the window
        // opens; that way both steps change the direction.
        for (int id : {IDC_LANGUAGE2, IDC_LANGUAGE1}) {
            QAccessibleActionInterface* action = Accessible(acted.GetDlgItem(id))->actionInterface();
            ASSERT_NE(nullptr, action);
            // value(0) yields an empty string for an empty list, so a button without actions fails
            // the comparison instead of reading out of range.
            EXPECT_EQ(QAccessibleActionInterface::pressAction(), action->actionNames().value(0));
            EXPECT_FALSE(action->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            action->doAction(QAccessibleActionInterface::pressAction());
            byAction.push_back(shown(acted));
        }
    });
    CDictMainDialog clicked;
    RunModal(clicked, [&] {
        for (int id : {IDC_LANGUAGE2, IDC_LANGUAGE1}) {
            Click(clicked.GetDlgItem(id));
            byClick.push_back(shown(clicked));
        }
    });
    ASSERT_EQ(2u, byAction.size());
    // The expected states are spelled out as well, since comparing the two runs alone would also
    // pass if both did nothing.
    EXPECT_EQ((Shown{BST_UNCHECKED, BST_CHECKED, {"albina", "caine", "pisica"}, "Words in Romanian"}), byAction[0]);
    EXPECT_EQ((Shown{BST_CHECKED, BST_UNCHECKED, {"cat", "dog"}, "Words in English"}), byAction[1]);
    EXPECT_TRUE(byAction == byClick);
}

// Qt tells the AT-SPI bridge of every change of a name (the events
// themselves are checked over AT-SPI in tests/e2e/screen_reader.sh; Qt's
// offscreen platform sends none).
TEST_F(AccessibilityTest, ADirectionChosenByItsKeyRenamesTheListWhereTheFocusIs)
{
    CDictMainDialog dialog;
    std::vector<std::string> names;
    RunModal(dialog, [&] {
        CWnd* list = dialog.GetDlgItem(IDC_WORDS);
        // Ctrl+2 comes first, as the window opens on direction 1 and Ctrl+1 would have nothing to
        // change.
        for (Qt::Key key : {Qt::Key_2, Qt::Key_1}) {
            PressKey(list, key, Qt::ControlModifier);
            names.push_back(Name(Accessible(list)));
        }
    });
    EXPECT_EQ((std::vector<std::string>{"Words in Romanian", "Words in English"}), names);
}

// Covers two cases: a radio button with no group box around it, whose parent must be the client
// area and which must have no label relation, and the role of the About sheet.
TEST(Accessibility, RadioButtonsOutsideAGroupStayInTheirDialogAndTheAboutSheetIsAFrame)
{
    WorkingFolder folder;
    MessageBoxRecorder boxes(IDOK);
    {
        CDialog dialog(IDD_KEYS);
        RunModal(dialog, [&] {
            QAccessibleInterface* radio = Accessible(dialog.GetDlgItem(IDC_RADIO_A));
            EXPECT_EQ(QAccessible::RadioButton, radio->role());
            EXPECT_EQ("A", Name(radio));
            EXPECT_EQ(QAccessible::Client, radio->parent()->role());
            // indexOfChild gives -1 for an interface it does not know as a child, so this checks
            // the link from parent to child as well.
            EXPECT_GE(radio->parent()->indexOfChild(radio), 0);
            EXPECT_TRUE(Related(radio, QAccessible::Label).empty());
            EXPECT_EQ(QAccessible::Window, Accessible(&dialog)->role());
            EXPECT_EQ("Keys", Name(Accessible(&dialog)));
        });
    }
    CDictMainDialog dialog;
    // Keeps NoRole if the wait never ends, which makes the check after the run fail.
    QAccessible::Role sheetRole = QAccessible::NoRole;
    RunModal(dialog, [&] {
        QObject thisRun;
        // Set up before the menu choice, because the sheet is modal and has to be read and closed
        // while that choice is still in progress.
        WhenReady(
            &thisRun, "the About sheet",
            [] {
                QWidget* modal = QApplication::activeModalWidget();
                // Asking for a tab widget keeps another modal window, such as a message box, from
                // being taken for the sheet.
                return modal && modal->findChild<QTabWidget*>();
            },
            [&] {
                QWidget* sheet = QApplication::activeModalWidget();
                sheetRole = QAccessible::queryAccessibleInterface(sheet)->role();
                sheet->close();
            });
        ASSERT_TRUE(ChooseMenu(&dialog, {"&About"}));
    });
    EXPECT_EQ(QAccessible::Window, sheetRole);
}

} // namespace
