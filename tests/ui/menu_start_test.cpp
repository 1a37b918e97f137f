// The start from the desktop's menu: a pair imported before, the one opened
// last, the choice among several, and the offer to import the dictionaries
// installed on the system; the record of the pair opened; nothing written
// unless the person says Yes.

#include "dialog_driver.h"
#include "dict_main_dialog.h"
#include "imported_pairs.h"
#include "menu_start_fixture.h"
#include "progress_sink.h"
#include "resource.h"
#include "scoped_variable.h"
#include "system_dictionaries.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A single pair needs neither a question nor a chooser, and opening it writes its configuration's
// path as the one line of the record.
TEST_F(MenuStartTest, TheOnlyPairImportedOpensAndIsRecorded)
{
    const std::string config = ImportedPair("eng-deu", "dog");
    const Started started = StartFromMenu(places, IDOK);
    EXPECT_EQ(std::vector<std::string>{"dog"}, started.words);
    EXPECT_TRUE(started.boxes.empty());
    EXPECT_TRUE(started.choosersIn.empty());
    EXPECT_EQ(config + "\n", Record());
    // Its folder is the working directory, as for a file chosen.
    EXPECT_EQ(fs::path(config).parent_path(), fs::current_path());
}

// The recorded pair is the middle one both by name and by order of writing, so opening the first
// or last found would not pass.
TEST_F(MenuStartTest, ThePairOpenedLastWinsOverTheOthers)
{
    ImportedPair("deu-eng", "Hund");
    const std::string second = ImportedPair("eng-deu", "dog");
    ImportedPair("fra-eng", "chien");
    home.Write("data/vordana/last-opened", second + "\n");
    const Started started = StartFromMenu(places, IDOK);
    EXPECT_EQ(std::vector<std::string>{"dog"}, started.words);
    EXPECT_TRUE(started.choosersIn.empty());
}

// A missing record and one naming a file that no longer exists must lead to the same thing: the
// chooser, opened in the folder of pairs, with no error box.
TEST_F(MenuStartTest, AmongSeveralThePersonChoosesInTheFolderOfPairs)
{
    struct Case
    {
        const char* name;
        const char* record; // null for none
    };
    const Case cases[] = {{"no record", nullptr}, {"a record of a pair gone", "/nowhere/gone.cfg\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportedPair("deu-eng", "Hund");
        const std::string chosen = ImportedPair("eng-deu", "dog");
        // The cases share one home folder, and the start in the first leaves a record of the pair
        // chosen. The record is therefore set or removed afresh each time; removing one that is
        // not there does no harm.
        if (c.record)
            home.Write("data/vordana/last-opened", c.record);
        else
            fs::remove(home.PathOf("data/vordana/last-opened"));
        const Started started = StartFromMenu(places, IDOK, chosen);
        EXPECT_EQ(std::vector<std::string>{home.PathOf("data/vordana")}, started.choosersIn);
        EXPECT_EQ(std::vector<std::string>{"dog"}, started.words);
        EXPECT_TRUE(started.boxes.empty());
        // In the second case this also shows that the stale record was replaced.
        EXPECT_EQ(chosen + "\n", Record());
    }
}

// Without NAME.cfg beside the folder, only dict.cfg inside it remains. The pair must still be
// found, named after its folder, and recorded by the path of that inner file.
TEST_F(MenuStartTest, APairImportedBeforeTheTopLevelFilesIsFoundInItsFolder)
{
    const std::string config = ImportedPair("eng-deu", "dog", false);
    EXPECT_EQ((std::vector<std::string>{"eng-deu"}), [&] {
        std::vector<std::string> names;
        for (const CImportedPair& pair : FindImportedPairs(places.pairsFolder))
            names.push_back(pair.name);
        return names;
    }());
    const Started started = StartFromMenu(places, IDOK);
    EXPECT_EQ(std::vector<std::string>{"dog"}, started.words);
    EXPECT_EQ(config + "\n", Record());
}

// With no pair and no source there is nothing to offer, so the box only informs. Its text must
// name both the packages to install and the command-line importer.
TEST_F(MenuStartTest, WithNothingImportedNorInstalledItNamesThePackagesAndWritesNothing)
{
    const Started started = StartFromMenu(places, IDOK);
    ASSERT_EQ(1u, started.boxes.size());
    const PlatformTestSeam::MessageBoxRequest& box = started.boxes[0];
    EXPECT_EQ(MB_OK | MB_ICONINFORMATION, box.type);
    EXPECT_EQ("vordana", box.caption);
    for (const char* named : {"apt install dict-freedict-eng-deu dict-freedict-deu-eng", "vordana-import"})
        EXPECT_NE(std::string::npos, box.text.find(named)) << named;
    EXPECT_TRUE(started.words.empty());
    // Not even the data folder itself may be created, let alone a record in it.
    EXPECT_FALSE(fs::exists(home.PathOf("data")));
}

TEST_F(MenuStartTest, NoToTheOfferLeavesTheEmptyWindowAndWritesNothing)
{
    InstalledDing("de-en", "Haus {n} :: house\n");
    const Started started = StartFromMenu(places, IDNO);
    ASSERT_EQ(1u, started.boxes.size());
    EXPECT_EQ(MB_YESNO | MB_ICONQUESTION, started.boxes[0].type);
    // Looked for with its line breaks and indent, so the pair must stand on a line of its own,
    // with the languages spelled out and the source's name in brackets.
    EXPECT_NE(std::string::npos, started.boxes[0].text.find("\n  English \xE2\x80\x93 German (de-en)\n"))
        << started.boxes[0].text;
    EXPECT_TRUE(started.words.empty());
    // No report at all means the import never began, not merely that it left nothing behind.
    EXPECT_TRUE(ProgressReports().empty());
    EXPECT_FALSE(fs::exists(home.PathOf("data")));
}

TEST_F(MenuStartTest, YesImportsWithTheProgressWindowAndOpensThePair)
{
    InstalledDing("de-en", "Haus {n} | H\xc3\xa4user {pl} :: house | houses\nBaum {m} :: tree\n");
    const Started started = StartFromMenu(places, IDYES);
    ASSERT_EQ(1u, started.boxes.size());
    // The plural after the bar is a headword of its own, so two entries give three words. `Baum`
    // comes first although it is on the file's second line: the list is in order of words, not of
    // the file.
    EXPECT_EQ((std::vector<std::string>{"Baum", "Haus", "H\xc3\xa4user"}), started.words);
    // The import's share, then the pair's load and list as ever.
    ASSERT_FALSE(ProgressReports().empty());
    EXPECT_EQ(100, *std::find(ProgressReports().begin(), ProgressReports().end(), 100));
    EXPECT_FALSE(ProgressWindowOpen());
    const std::vector<CImportedPair> pairs = FindImportedPairs(places.pairsFolder);
    ASSERT_EQ(1u, pairs.size());
    // The path recorded is the one FindImportedPairs reports, so the next start can recognise the
    // pair.
    EXPECT_EQ(pairs[0].configPath + "\n", Record());
}

TEST_F(MenuStartTest, YesToTwoPairsImportsBothAndLetsThePersonChoose)
{
    InstalledDing("de-en", "Haus {n} :: house\n");
    InstalledDing("de-fr", "Hund {m} :: chien\n");
    // No choice is passed, so the chooser is cancelled. That is why the window stays empty below
    // although both pairs were imported.
    const Started started = StartFromMenu(places, IDYES);
    // Two pairs are still one question, which one Return answers.
    ASSERT_EQ(1u, started.boxes.size());
    EXPECT_EQ(MB_YESNO | MB_ICONQUESTION, started.boxes[0].type);
    EXPECT_EQ(std::vector<std::string>{home.PathOf("data/vordana")}, started.choosersIn);
    EXPECT_EQ(2u, FindImportedPairs(places.pairsFolder).size());
    EXPECT_TRUE(started.words.empty());
}

// The configuration named lies outside the folder of pairs, and a pair that would otherwise open
// by itself is there too. The named one must open and also be recorded. The dialog is run by hand
// because the StartFromMenu helper has no way to name a configuration.
TEST_F(MenuStartTest, AConfigurationOnTheCommandLineWins)
{
    ImportedPair("eng-deu", "dog");
    const std::string named = home.Write("elsewhere.cfg", "lang1to2 = w.txt\nlang2to1 = w.txt\n");
    home.Write("w.txt", "cat : x\n");
    MessageBoxRecorder boxes(IDOK);
    CDictMainDialog dialog;
    dialog.StartFromMenu(places);
    dialog.SetStartupConfig(named.c_str());
    std::vector<std::string> words;
    RunModal(dialog, [&] { words = ListItems(dialog.GetDlgItem(IDC_WORDS)); });
    EXPECT_EQ(std::vector<std::string>{"cat"}, words);
    EXPECT_EQ(named + "\n", Record());
}

// Builds a system's tree in a temporary folder and compares everything found, names, sources and
// order alike. The two opposite freedict files become one entry with two sources, while
// `freedict-eng-fra`, which has no reverse, stands alone.
TEST(SystemDictionaries, AreFoundByKindAndTheTwoDirectionsOfADictdPairGoTogether)
{
    TempDir root;
    const auto make = [&root](const std::string& path) {
        fs::create_directories(fs::path(root.PathOf(path)).parent_path());
        // Every file holds the same single byte, so the dictionaries can be told apart only by
        // their folders and names.
        root.Write(path, "x");
    };
    // Some of these must not be listed: orphan.index has no .dict or .dict.dz beside it, and
    // notes.txt and inner.idx are no dictionaries by themselves. The uncompressed .dict of
    // `freedict-eng-fra` counts as well as a .dict.dz, and inner.ifo lies one folder deeper than
    // top.ifo.
    for (const char* file :
         {"usr/share/dictd/freedict-deu-eng.index", "usr/share/dictd/freedict-deu-eng.dict.dz",
          "usr/share/dictd/freedict-eng-deu.index", "usr/share/dictd/freedict-eng-deu.dict.dz",
          "usr/share/dictd/freedict-eng-fra.index", "usr/share/dictd/freedict-eng-fra.dict",
          "usr/share/dictd/gcide.index", "usr/share/dictd/gcide.dict.dz", "usr/share/dictd/orphan.index",
          "usr/share/dictd/notes.txt", "usr/share/stardict/dic/top.ifo", "usr/share/stardict/dic/pkg/inner.ifo",
          "usr/share/stardict/dic/pkg/inner.idx", "usr/share/trans/de-en"})
        make(file);
    const std::string dictd = root.PathOf("usr/share/dictd/");
    struct Expected
    {
        std::string name;
        std::vector<std::string> sources;
        // Compares both members, the sources in their order, and lets the vectors be compared
        // whole below.
        bool operator==(const Expected&) const = default;
    };
    std::vector<Expected> found;
    for (const CSystemDictionary& dictionary : FindSystemDictionaries(CSystemDictionaryRoots::Under(root.Path())))
        found.push_back({dictionary.name, dictionary.sources});
    const std::vector<Expected> expected = {
        {"de-en", {root.PathOf("usr/share/trans/de-en")}},
        {"freedict-deu-eng and freedict-eng-deu", {dictd + "freedict-deu-eng.index", dictd + "freedict-eng-deu.index"}},
        {"freedict-eng-fra", {dictd + "freedict-eng-fra.index"}},
        {"gcide", {dictd + "gcide.index"}},
        {"inner", {root.PathOf("usr/share/stardict/dic/pkg/inner.ifo")}},
        {"top", {root.PathOf("usr/share/stardict/dic/top.ifo")}},
    };
    EXPECT_TRUE(found == expected);
    // A root that does not exist gives an empty list and no exception.
    EXPECT_TRUE(FindSystemDictionaries(CSystemDictionaryRoots::Under(root.PathOf("nowhere"))).empty());
}

TEST(ImportedPairs, TheRecordIsOneLineWrittenOnlyWhereThePairsAre)
{
    TempDir folder;
    const std::string config = folder.Write("eng-deu.cfg", "");
    // A missing folder counts as success with nothing to do: the record is not worth creating the
    // folder for.
    EXPECT_TRUE(RememberOpenedPair(folder.PathOf("missing"), config));
    EXPECT_FALSE(fs::exists(folder.PathOf("missing")));
    EXPECT_TRUE(RememberOpenedPair(folder.Path(), config));
    EXPECT_EQ(config + "\n", ReadFile(folder.PathOf("last-opened")));
    EXPECT_EQ(config, LastOpenedPair(folder.Path()));
    fs::remove(config);
    // The record still names the pair, but its file is gone, so no pair is given.
    EXPECT_EQ("", LastOpenedPair(folder.Path()));
    // The record is the only file left: reading it did not remove it, and writing it left no
    // temporary file behind.
    EXPECT_EQ((std::vector<std::string>{"last-opened"}), FilesUnder(folder.Path()));
}

} // namespace
