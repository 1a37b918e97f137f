// Words typed or pasted into the word list, and handed to the window from
// outside: the look-up order with German's Hunspell dictionary, the word
// not found, the switch to the other direction.

#include "dialog_driver.h"
#include "dict_main_dialog.h"
#include "resource.h"
#include "table_case.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QTest>

#include <string>
#include <vector>

namespace {

std::string Text(CWnd* window)
{
    CString text;
    window->GetWindowText(text);
    return text.Str();
}

// The selected word, or "<none>".
std::string Selected(CDialog& dialog)
{
    const std::vector<std::string> words = ListItems(dialog.GetDlgItem(IDC_WORDS));
    const int row = static_cast<int>(dialog.GetDlgItem(IDC_WORDS)->SendMessage(LB_GETCURSEL));
    return row >= 0 && row < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(row)] : "<none>";
}

// Types |text| into the word list as a person would, after a pause long
// enough that it is a search of its own.
void Type(CDialog& dialog, const char* text)
{
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QWidget* list = WidgetOf(dialog.GetDlgItem(IDC_WORDS));
    for (const QChar c : QString::fromUtf8(text)) {
        // Keys beyond ASCII have no key code of their own.
        if (c.unicode() < 0x80)
            QTest::keyClick(list, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, list, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

class TypedLookupTest : public testing::Test
{
protected:
    TypedLookupTest()
    {
        folder.Write("de-en.txt", "sagen : say\nsagt ab : cancels\nGuten Abend! : good evening\ngut : good\n"
                                  "Haus : house\nHausboot : houseboat\nKind : child\nWagen : car\n"
                                  "Wagenschlag : carriage door\nzeigen : show\n");
        folder.Write("en-de.txt", "house : Haus\ncar : Wagen\nchild : Kind\nshow : zeigen\ngut : Darm\n");
        PlatformTestSeam::ListenToBeeps([this](UINT) { ++beeps; });
    }

    ~TypedLookupTest() override { PlatformTestSeam::ListenToBeeps(nullptr); }

    void WriteConfig(const std::string& codes)
    {
        folder.Write("dict.cfg",
                     "lang1to2 = de-en.txt\nlang2to1 = en-de.txt\nlang1 = German\nlang2 = English\n" + codes);
    }

    WorkingFolder folder;
    int beeps = 0;
};

TEST_F(TypedLookupTest, TypedFormsReachTheirDictionaryForm)
{
    if (!std::filesystem::exists("/usr/share/hunspell/de_DE.dic"))
        GTEST_SKIP() << "hunspell-de-de is not installed";
    WriteConfig("lang1code = de\n");
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        CWnd* box = dialog.GetDlgItem(IDC_TRANSLATION);
        const TableCase<const char*, const char*> cases[] = {
            {"a verb form, not the phrase it begins", "sagt", "sagen"},
            {"an adjective's form, not the greeting", "guten", "gut"},
            {"a genitive, not the compound", "Wagens", "Wagen"},
            // No headword begins with "hä": typing goes on all the same.
            {"a plural typed in small letters", "häusern", "Haus"},
            {"equal wins", "hausboot", "Hausboot"},
            {"a beginning", "wagensch", "Wagenschlag"},
        };
        for (const auto& row : cases) {
            SCOPED_TRACE(row.label);
            Type(dialog, row.input);
            EXPECT_EQ(Selected(dialog), row.expected);
        }
        EXPECT_EQ(Text(box), "carriage door\r\n");
        // One beep for the run of keys that found nothing, "hä" to "häuser".
        EXPECT_EQ(beeps, 1);
    });
}

TEST_F(TypedLookupTest, NotFoundSelectsNothingClearsTheTranslationsAndBeeps)
{
    WriteConfig("");
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        CWnd* list = dialog.GetDlgItem(IDC_WORDS);
        CWnd* box = dialog.GetDlgItem(IDC_TRANSLATION);
        Type(dialog, "kind");
        ASSERT_EQ(Selected(dialog), "Kind");
        ASSERT_EQ(Text(box), "child\r\n");
        Type(dialog, "hx");
        EXPECT_EQ(Selected(dialog), "<none>");
        EXPECT_EQ(Text(box), "");
        EXPECT_EQ(beeps, 1);
        // The caret stands where the word would: after Hausboot.
        const auto* view = qobject_cast<QListView*>(WidgetOf(list));
        EXPECT_EQ(view->currentIndex().row(), 4);
        // Typing on finds nothing more, without beeping again.
        QTest::keyClicks(WidgetOf(list), QStringLiteral("yz"));
        EXPECT_EQ(Selected(dialog), "<none>");
        EXPECT_EQ(beeps, 1);
        // The next search starts afresh from the whole list.
        Type(dialog, "z");
        EXPECT_EQ(Selected(dialog), "zeigen");
        EXPECT_EQ(Text(box), "show\r\n");
        Type(dialog, "q");
        EXPECT_EQ(beeps, 2);
    });
}

TEST_F(TypedLookupTest, WithoutAnAnalyserTypingIsAsBefore)
{
    WriteConfig("lang1code = xx\n");
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        Type(dialog, "sagt");
        EXPECT_EQ(Selected(dialog), "sagt ab");
        Type(dialog, "GUT");
        EXPECT_EQ(Selected(dialog), "gut");
    });
}

TEST_F(TypedLookupTest, PasteLooksUpTheClipboardsFirstLine)
{
    if (!std::filesystem::exists("/usr/share/hunspell/de_DE.dic"))
        GTEST_SKIP() << "hunspell-de-de is not installed";
    WriteConfig("lang1code = de\n");
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        CWnd* list = dialog.GetDlgItem(IDC_WORDS);
        const struct
        {
            const char* label;
            const char* clipboard;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* expected;
        } cases[] = {
            {"Ctrl+V, trimmed, first line", "  Kindern \nzweite Zeile", Qt::Key_V, Qt::ControlModifier, "Kind"},
            {"Shift+Insert", "sagt", Qt::Key_Insert, Qt::ShiftModifier, "sagen"},
        };
        for (const auto& row : cases) {
            SCOPED_TRACE(row.label);
            ClickRow(list, 0);
            QApplication::clipboard()->setText(QString::fromUtf8(row.clipboard));
            PressKey(list, row.key, row.modifiers);
            EXPECT_EQ(Selected(dialog), row.expected);
        }
        // Nothing found is said as for typing.
        QApplication::clipboard()->setText(QStringLiteral("Zwieback"));
        PressKey(list, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Selected(dialog), "<none>");
        EXPECT_EQ(Text(dialog.GetDlgItem(IDC_TRANSLATION)), "");
        EXPECT_EQ(beeps, 1);
    });
}

// What another run of the program hands over (WM_COPYDATA): the shown
// direction first, the other where the word is a headword only there.
TEST_F(TypedLookupTest, AWordFromOutsideSwitchesWhereOnlyTheOtherDirectionHasIt)
{
    WriteConfig("");
    CDictMainDialog dialog;
    RunModal(dialog, [&] {
        const auto handOver = [&](const std::string& word) {
            const COPYDATASTRUCT data = {1, static_cast<DWORD>(word.size()), word.data()};
            dialog.SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
        };
        struct Case
        {
            const char* label;
            const char* word;
            int checked;
            const char* selected;
        };
        const Case cases[] = {
            {"a headword of the shown direction", "Kind", IDC_LANGUAGE1, "Kind"},
            {"only the other has it", "house", IDC_LANGUAGE2, "house"},
            {"both have it: the shown one", "gut", IDC_LANGUAGE2, "gut"},
            {"back, where only German has it", "Wagenschlag", IDC_LANGUAGE1, "Wagenschlag"},
            {"neither: stays, nothing selected", "Zwieback", IDC_LANGUAGE1, "<none>"},
        };
        for (const Case& row : cases) {
            SCOPED_TRACE(row.label);
            handOver(row.word);
            EXPECT_EQ(static_cast<CButton*>(dialog.GetDlgItem(row.checked))->GetCheck(), BST_CHECKED);
            EXPECT_EQ(Selected(dialog), row.selected);
        }
        // Another kind of data is not a word.
        const COPYDATASTRUCT other = {7, 4, "Kind"};
        EXPECT_EQ(dialog.SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&other)), FALSE);
        EXPECT_EQ(Selected(dialog), "<none>");
    });
}

} // namespace
