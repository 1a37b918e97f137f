// What the start from the menu offers when the system has many
// dictionaries: one line per pair of languages, the best source of each,
// the desktop's languages first and checked; a list with check boxes the
// person changes before Import; the two directions of a pair ordered so
// that it is named as vordana-import names it.

#include "dict_import_choice_dialog.h"
#include "imported_pairs.h"
#include "language_pairs.h"
#include "menu_start_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Follows the choice of dictionaries from the desktop's locale to the files imported. The locale
// variables give an ordered list of language names, GroupByLanguagePair uses that order to name,
// sort and check the pairs found on disk, and the start from the menu shows the result in a modal
// list. The tests of grouping work on filler files in a temporary folder, with no window. The
// tests of the list drive the real dialog by keys: the callback that presses them has to be
// registered with WhenReady before StartFromMenu opens the list.
TEST(DesktopLanguages, ComeFromTheLocaleWithEnglishLast)
{
    struct Case
    {
        const char* name;
        std::optional<std::string> language; // LANGUAGE
        std::optional<std::string> all;      // LC_ALL
        std::optional<std::string> lang;     // LANG
        std::vector<std::string> languages;
    };
    // In the second case "fr:de" gives French, then German; the German of LANG adds no second
    // entry, and English closes the list. In the fifth, C in LC_ALL hides the German LANG, so
    // English alone is left. A code without a known language, such as qu, adds nothing and is no
    // error.
    const Case cases[] = {
        {"a German desktop", std::nullopt, std::nullopt, "de_DE.UTF-8", {"German", "English"}},
        {"a list of languages first", "fr:de", std::nullopt, "de_DE.UTF-8", {"French", "German", "English"}},
        {"LC_ALL over LANG", std::nullopt, "sv_SE.UTF-8", "de_DE.UTF-8", {"Swedish", "English"}},
        {"a code the table gives in three letters", std::nullopt, std::nullopt, "ro_RO", {"Romanian", "English"}},
        {"the C locale", std::nullopt, "C", "de_DE.UTF-8", {"English"}},
        {"nothing set", std::nullopt, std::nullopt, std::nullopt, {"English"}},
        {"English twice", "en_GB:en", std::nullopt, "en_US.UTF-8", {"English"}},
        {"a language no dictionary has", std::nullopt, std::nullopt, "qu_PE", {"English"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedVariable language("LANGUAGE", c.language);
        ScopedVariable all("LC_ALL", c.all);
        // LC_MESSAGES ranks between LC_ALL and LANG. It is cleared in each case, or a value from
        // the tester's own environment could override the LANG of the table.
        ScopedVariable messages("LC_MESSAGES", std::nullopt);
        ScopedVariable lang("LANG", c.lang);
        EXPECT_EQ(c.languages, DesktopLanguages());
    }
}

// The system's dictionaries of a Debian with several packages for German
// and English, and others; each file |size| bytes.
class LanguagePairsTest : public testing::Test
{
protected:
    // The content is filler, so the grouping can go only by the names, places and sizes of the
    // files.
    void Make(const std::string& path, std::size_t size)
    {
        fs::create_directories(fs::path(root.PathOf(path)).parent_path());
        root.Write(path, std::string(size, 'x'));
    }

    // The index has 10 bytes whatever the dictionary, so |size| makes the difference between two
    // sources.
    void MakeDictd(const std::string& name, std::size_t size)
    {
        Make("usr/share/dictd/" + name + ".index", 10);
        Make("usr/share/dictd/" + name + ".dict.dz", size);
    }

    // The three sources for German and English have 2000, 500 + 500 = 1000 and 300 + 400 = 700
    // bytes of dictionary data, the order in which the tests expect them. freedict-deu-fra has no
    // partner for the other direction, and gcide names no languages.
    LanguagePairsTest()
    {
        MakeDictd("freedict-deu-eng", 300);
        MakeDictd("freedict-eng-deu", 400);
        MakeDictd("german-english", 500);
        MakeDictd("english-german", 500);
        Make("usr/share/trans/de-en", 2000);
        MakeDictd("freedict-eng-fra", 100);
        MakeDictd("freedict-fra-eng", 100);
        MakeDictd("freedict-deu-fra", 100);
        MakeDictd("gcide", 900);
    }

    // The search starts at the temporary root, so dictionaries installed on the machine don't
    // change the result. The order of |desktop| matters: it decides which language a label names
    // first.
    std::vector<CLanguagePairChoice> Group(const std::vector<std::string>& desktop)
    {
        return GroupByLanguagePair(FindSystemDictionaries(CSystemDictionaryRoots::Under(root.Path())), desktop);
    }

    // A dictd dictionary is two files, but a source lists it by its index alone.
    std::string Dictd(const std::string& name) { return root.PathOf("usr/share/dictd/" + name + ".index"); }

    TempDir root;
};

// What the tests compare of a choice. The defaulted comparison covers the order of the sources
// too, so a right label with its second best source first still fails.
struct Line
{
    std::string label;
    std::vector<std::vector<std::string>> sources; // each import's files, best first
    bool chosen;
    bool operator==(const Line&) const = default;
};

std::vector<Line> Lines(const std::vector<CLanguagePairChoice>& choices)
{
    std::vector<Line> lines;
    for (const CLanguagePairChoice& choice : choices) {
        Line line{choice.label, {}, choice.chosen};
        // The two levels share a name: choice.sources are the alternatives for one pair,
        // source.sources the files that one alternative imports together.
        for (const CSystemDictionary& source : choice.sources)
            line.sources.push_back(source.sources);
        lines.push_back(line);
    }
    return lines;
}

TEST_F(LanguagePairsTest, OneLinePerPairBestSourceFirstTheDesktopsLanguagesFirstAndChosen)
{
    const std::string ding = root.PathOf("usr/share/trans/de-en");
    // Only the pair with both its languages on the desktop is checked. German comes first in the
    // list given, so its pairs precede English with French, and gcide, without a pair, comes last
    // under its own name.
    const std::vector<Line> german = {
        {"German \xE2\x80\x93 English",
         {{ding},
          {Dictd("german-english"), Dictd("english-german")},
          {Dictd("freedict-deu-eng"), Dictd("freedict-eng-deu")}},
         true},
        {"German \xE2\x80\x93 French", {{Dictd("freedict-deu-fra")}}, false},
        {"English \xE2\x80\x93 French", {{Dictd("freedict-eng-fra"), Dictd("freedict-fra-eng")}}, false},
        {"gcide", {{Dictd("gcide")}}, false},
    };
    EXPECT_EQ(german, Lines(Group({"German", "English"})));

    // On an English desktop the FreeDict pair's first source is the one
    // from English: imported as eng-deu, as vordana-import freedict-eng-deu
    // freedict-deu-eng names it.
    const std::vector<Line> english = {
        {"English \xE2\x80\x93 French", {{Dictd("freedict-eng-fra"), Dictd("freedict-fra-eng")}}, false},
        {"English \xE2\x80\x93 German",
         {{ding},
          {Dictd("english-german"), Dictd("german-english")},
          {Dictd("freedict-eng-deu"), Dictd("freedict-deu-eng")}},
         false},
        {"French \xE2\x80\x93 German", {{Dictd("freedict-deu-fra")}}, false},
        {"gcide", {{Dictd("gcide")}}, false},
    };
    // With English alone no pair has both its languages on the desktop, so nothing is checked. The
    // last pair is labelled French first although its only file goes from German to French.
    EXPECT_EQ(english, Lines(Group({"English"})));
}

TEST(LanguagesOfDictionary, ComeFromTheCodesOrTheNamesInItsName)
{
    const std::pair<const char*, std::pair<std::string, std::string>> cases[] = {
        {"freedict-deu-eng", {"German", "English"}},
        {"german-english", {"German", "English"}},
        {"de-en", {"German", "English"}},
        {"freedict-ell-eng", {"Greek", "English"}},
        {"gcide", {"", ""}},
        {"jargon", {"", ""}},
    };
    for (const auto& [name, languages] : cases)
        EXPECT_EQ(languages, LanguagesOfDictionary(name)) << name;
}

// Serves both as the condition to wait for and as the way to the list. The title is compared
// because another modal window could be open; null means not yet.
QListWidget* ShownChoice()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->windowTitle() == QStringLiteral("Import Dictionaries") ? modal->findChild<QListWidget*>()
                                                                                  : nullptr;
}

struct ChoiceSeen
{
    std::vector<std::string> lines;
    std::vector<bool> checked;
    bool listHasTheFocus = false;
};

ChoiceSeen SeeChoice(QListWidget* list)
{
    ChoiceSeen seen;
    for (int row = 0; row < list->count(); ++row) {
        seen.lines.push_back(list->item(row)->text().toStdString());
        seen.checked.push_back(list->item(row)->checkState() == Qt::Checked);
    }
    // The window's focusWidget is asked, not hasFocus, which would also need the window to be the
    // active one.
    seen.listHasTheFocus = list->window()->focusWidget() == list;
    return seen;
}

TEST_F(MenuStartTest, WithManyPairsThePersonChoosesInAListAndImportTakesTheLinesChecked)
{
    ScopedVariable language("LANGUAGE", "de:en");
    InstalledDing("de-en", "Haus {n} :: house\n");
    InstalledDing("de-fr", "Hund {m} :: chien\n");
    InstalledDing("en-fr", "dog :: chien\n");
    ChoiceSeen seen;
    QObject thisRun;
    WhenReady(
        &thisRun, "the choice of pairs", [] { return ShownChoice() != nullptr; },
        [&] {
            QListWidget* list = ShownChoice();
            // The state is copied before the keys are sent, since Space changes a check and Return
            // closes the list.
            seen = SeeChoice(list);
            // Space on the last line checks it, as a click on its box would;
            // Enter imports.
            list->setCurrentRow(list->count() - 1);
            QTest::keyClick(list, Qt::Key_Space);
            QTest::keyClick(list, Qt::Key_Return);
        });
    const Started started = StartFromMenu(places, IDOK);
    const std::vector<std::string> lines = {"German \xE2\x80\x93 English (de-en)", "German \xE2\x80\x93 French (de-fr)",
                                            "English \xE2\x80\x93 French (en-fr)"};
    EXPECT_EQ(lines, seen.lines);
    EXPECT_EQ((std::vector<bool>{true, false, false}), seen.checked);
    EXPECT_TRUE(seen.listHasTheFocus);
    std::vector<std::string> names;
    for (const CImportedPair& pair : FindImportedPairs(places.pairsFolder))
        names.push_back(pair.name);
    // de-en was checked from the start and en-fr by Space; de-fr, left unchecked, must not appear.
    EXPECT_EQ((std::vector<std::string>{"de-en", "en-fr"}), names);
    EXPECT_TRUE(started.boxes.empty());
    // Two pairs imported: the person chooses which to open.
    EXPECT_EQ(std::vector<std::string>{home.PathOf("data/vordana")}, started.choosersIn);
}

TEST_F(MenuStartTest, CancellingTheChoiceImportsNothing)
{
    for (const char* name : {"de-en", "de-fr", "en-fr"})
        InstalledDing(name, "a {n} :: b\n");
    QObject thisRun;
    bool shown = false;
    WhenReady(
        &thisRun, "the choice of pairs", [] { return ShownChoice() != nullptr; },
        [&] {
            shown = true;
            QTest::keyClick(ShownChoice(), Qt::Key_Escape);
        });
    const Started started = StartFromMenu(places, IDOK);
    // Without this the test would also pass if the list never came up and nothing was imported for
    // that reason.
    EXPECT_TRUE(shown);
    EXPECT_TRUE(started.words.empty());
    EXPECT_FALSE(fs::exists(home.PathOf("data")));
}

} // namespace
