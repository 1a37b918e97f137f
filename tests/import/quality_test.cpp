// Real entries of each source style Debian ships (quality_fixtures.h),
// imported alone as a user would import their package, and the lines the
// loaded pair shows under each headword.

#include "quality_fixtures.h"
#include "table_case.h"

#include <gtest/gtest.h>

namespace {

// Each expected headword of |expected| in the pair that |config| names:
// spelled as listed and with exactly its lines, or not a headword at all.
void ExpectPair(const std::string& config, const ExpectedPair& expected)
{
    const LoadedPair pair = LoadPair(config, false);
    ASSERT_TRUE(pair.loaded) << config;
    EXPECT_EQ(pair.names[0], expected.lang1);
    EXPECT_EQ(pair.names[1], expected.lang2);
    const std::vector<ExpectedHeadword>* directions[2] = {&expected.forward, &expected.backward};
    for (int direction = 0; direction < 2; ++direction) {
        for (const ExpectedHeadword& headword : *directions[direction]) {
            SCOPED_TRACE((direction == 0 ? "lang1to2: " : "lang2to1: ") + headword.headword);
            if (headword.lines.empty()) {
                EXPECT_FALSE(pair.Has(direction, headword.headword));
                continue;
            }
            EXPECT_TRUE(pair.Has(direction, headword.headword));
            EXPECT_EQ(pair.Translations(direction, headword.headword), headword.lines);
        }
    }
}

// The import of |source| alone into |dir|/out, which must succeed.
std::string ImportAlone(const TempDir& dir, const std::string& source)
{
    const RunResult run = RunImportCommand({"--force", "--out", dir.PathOf("out"), source});
    EXPECT_EQ(run.status, 0) << run.err;
    return dir.PathOf("out/dict.cfg");
}

TEST(ImportQuality, DictdEntriesOfEachSourceStyle)
{
    for (const DictdQualityCase& test : DictdQualityCases()) {
        SCOPED_TRACE(std::string(test.fault) + " (" + test.origin + ")");
        TempDir dir;
        const std::string index = WriteDictd(dir, test.name, test.entries, false);
        ExpectPair(ImportAlone(dir, index), test.expected);
    }
}

TEST(ImportQuality, StarDictEntriesOfEachSourceStyle)
{
    for (const StarDictQualityCase& test : StarDictQualityCases()) {
        SCOPED_TRACE(std::string(test.fault) + " (" + test.origin + ")");
        TempDir dir;
        const std::string ifo = WriteStarDict(dir, test.name, test.bookname, "g", test.entries);
        ExpectPair(ImportAlone(dir, ifo), test.expected);
    }
}

TEST(ImportQuality, DingLinesOfEachSourceStyle)
{
    for (const DingQualityCase& test : DingQualityCases()) {
        SCOPED_TRACE(std::string(test.fault) + " (" + test.origin + ")");
        TempDir dir;
        // Named as Debian installs it, which gives its two languages.
        const std::string source = dir.Write("de-en", test.text);
        ExpectPair(ImportAlone(dir, source), test.expected);
    }
}

// A one-language dictionary is both directions itself; --invert asks for
// a reverse direction instead, made of the pieces between the commas of
// its definitions. The report says which was done.
TEST(ImportQuality, OneLanguageDictionaryIsOneFileUnlessInverted)
{
    struct Case
    {
        const char* label;
        bool invert;
        int status;
        const char* report;
        // A headword of lang2to1 and whether it is there.
        const char* reverseHeadword;
        bool reverseHas;
    };
    const DictdQualityCase& gcide = DictdQualityCases()[3];
    const StarDictQualityCase& czech = StarDictQualityCases()[0];
    ASSERT_STREQ(gcide.name, "gcide");
    ASSERT_STREQ(czech.name, "czech-cizi");
    const TableCase<const char*, Case> cases[] = {
        {"gcide", "gcide", {"as it comes", false, 0, "both directions are the same file", "Picturize", true}},
        {"gcide", "gcide", {"with --invert", true, 0, "derived by inverting", "To adorn with pictures", true}},
        {"czech-cizi", "czech", {"as it comes", false, 0, "both directions are the same file", "abonmá", true}},
        {"czech-cizi", "czech", {"with --invert", true, 0, "derived by inverting", "předplatné", true}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.label) + ", " + test.expected.label);
        TempDir dir;
        const std::string source = std::string(test.input) == "gcide"
                                       ? WriteDictd(dir, gcide.name, gcide.entries, false)
                                       : WriteStarDict(dir, czech.name, czech.bookname, "g", czech.entries);
        std::vector<std::string> arguments = {"--out", dir.PathOf("out"), source};
        if (test.expected.invert)
            arguments.insert(arguments.begin(), "--invert");
        const RunResult run = RunImportCommand(arguments);
        ASSERT_EQ(run.status, test.expected.status) << run.err;
        EXPECT_NE((run.out + run.err).find(test.expected.report), std::string::npos) << run.out << run.err;
        if (run.status != 0)
            continue;
        const std::string config = ReadFile(dir.PathOf("out/dict.cfg"));
        const bool sameFile = !test.expected.invert;
        EXPECT_EQ(config.find("lang2to1.txt") == std::string::npos, sameFile) << config;
        const LoadedPair pair = LoadPair(dir.PathOf("out/dict.cfg"), false);
        ASSERT_TRUE(pair.loaded);
        EXPECT_EQ(pair.Has(1, test.expected.reverseHeadword), test.expected.reverseHas);
        EXPECT_EQ(pair.names[0], pair.names[1]);
    }
}

// Several entries under one headword are written in the order of their
// word family's evidence: the entry whose first translation recurs in the
// headwords built on this one comes first. The senses of one entry, and
// entries with equal evidence, keep the source's order.
TEST(ImportQuality, EntriesOfOneHeadwordOrderedByTheirWordFamily)
{
    const TableCase<std::string, std::vector<std::string>> cases[] = {
        {"the family names the main sense",
         "water\tfältflaska\nwater\takvarell\nwater\tvatten\nwaterfall\tvattenfall\nwatermelon\tvattenmelon\n",
         {"vatten", "fältflaska", "akvarell"}},
        {"more evidence first",
         "hand\tarbetare\nhand\thand\nhandbag\thandväska\nhandwriting\thandstil\nhandyman\tarbetare\n",
         {"hand", "arbetare"}},
        {"no family keeps the source's order", "sun\tgafasoscuras\nsun\tsol\nsupper\tcena\n", {"gafasoscuras", "sol"}},
        {"equal evidence keeps the source's order",
         "dog\tcan\ndog\tperro\ndoghouse\tcaseta del perro, can\n",
         {"can", "perro"}},
        {"an entry that points elsewhere goes last",
         "sun\tSee sunn.\nsun\tthe luminous orb\n",
         {"the luminous orb", "See sunn."}},
        {"the senses of one entry keep their order",
         "house\tsala\tcasa\nhousework\tlabores de la casa\n",
         {"sala", "casa"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        TempDir dir;
        const std::string source = dir.Write("glossary.tsv", test.input);
        const std::string headword = test.input.substr(0, test.input.find('\t'));
        const LoadedPair pair = LoadPair(ImportAlone(dir, source), false);
        EXPECT_EQ(pair.Translations(0, headword), test.expected);
    }
}

// Where the other direction is a source of its own, an entry whose word it
// translates back to the headword goes before one whose word it does not,
// whatever the word family says (English–Czech "water": vodní, the form
// compounds take, before voda).
TEST(ImportQuality, EntriesTheOtherDirectionTranslatesBackComeFirst)
{
    const TableCase<std::string, std::vector<std::string>> cases[] = {
        {"the other direction has the word", "voda\twater\n", {"voda", "vodní"}},
        {"the other direction has it elsewhere", "jezero\tlake\nvoda\tliquid, water\n", {"voda", "vodní"}},
        {"the other direction has neither: the family decides", "jezero\tlake\n", {"vodní", "voda"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        TempDir dir;
        const std::string forward =
            dir.Write("eng-ces.tsv", "water\tvodní\nwater\tvoda\nwatermelon\tvodní meloun\nwaterfall\tvodní pád\n");
        const std::string backward = dir.Write("ces-eng.tsv", test.input);
        const RunResult run = RunImportCommand({"--force", "--out", dir.PathOf("out"), forward, backward});
        ASSERT_EQ(run.status, 0) << run.err;
        const LoadedPair pair = LoadPair(dir.PathOf("out/dict.cfg"), false);
        EXPECT_EQ(pair.Translations(0, "water"), test.expected);
    }
}

// Spellings that differ only in case are one headword under the spelling in
// small letters, its own lines first, in every script: the word order folds
// only A to Z, so "Übel" and "übel" lie far apart in the list.
TEST(ImportQuality, SpellingsThatDifferOnlyInCaseAreOneHeadword)
{
    struct Case
    {
        const char* label;
        const char* glossary;
        const char* headword;
        std::vector<std::string> lines;
        const char* gone; // a spelling that must not be a headword, or ""
    };
    const Case cases[] = {
        {"German capital", "Übel\tevil\nübel\tbad\n", "übel", {"bad", "evil"}, "Übel"},
        {"Greek, the proper name after the word", "Ήλιος\tHelios\nήλιος\tsun\n", "ήλιος", {"sun", "Helios"}, "Ήλιος"},
        {"Greek in capitals, final sigma", "ΉΛΙΟΣ\tHELIOS\nήλιος\tsun\n", "ήλιος", {"sun", "HELIOS"}, "ΉΛΙΟΣ"},
        {"Cyrillic", "Солнце\tthe Sun\nсолнце\tsun\n", "солнце", {"sun", "the Sun"}, "Солнце"},
        {"a capital alone stays", "Ärger\tanger\närgern\tto annoy\n", "Ärger", {"anger"}, ""},
        {"other letters differ", "Öl\toil\nöle\toils\n", "Öl", {"oil"}, ""},
        {"capitals A to Z too", "ÜBEL\tEVIL\nÜbel\tevil\nübel\tbad\n", "übel", {"bad", "EVIL", "evil"}, "Übel"},
        // Turkish: İ is the capital of i (its dot is the i's own); the
        // capital of dotless ı is I, which folds to i as everywhere else.
        {"Turkish İ with i", "İnce\tİnce (a name)\nince\tthin\n", "ince", {"thin", "İnce (a name)"}, "İnce"},
        {"Turkish İ, the small spelling first in the word order",
         "İstanbul\tConstantinople\nistanbul\tIstanbul\n",
         "istanbul",
         {"Istanbul", "Constantinople"},
         "İstanbul"},
        {"Turkish İ not with dotless ı", "İnce\tİnce (a name)\nınce\tnone\n", "ınce", {"none"}, ""},
        {"Turkish İ alone stays", "İnce\tİnce (a name)\nınce\tnone\n", "İnce", {"İnce (a name)"}, ""},
        {"Turkish I not with dotless ı", "IRMAK\tRIVER\nırmak\triver\n", "ırmak", {"river"}, ""},
        // Greek: a capital sigma that ends a word is a final sigma.
        {"Greek, final sigma before a blank",
         "ΟΔΟΣ ΤΗΣ\tSTREET OF\nοδος της\tstreet of\n",
         "οδος της",
         {"street of", "STREET OF"},
         "ΟΔΟΣ ΤΗΣ"},
        {"Greek, a sigma inside stays one", "ΣΟΦΙΑ\tSOPHIA\nσοφια\twisdom\n", "σοφια", {"wisdom", "SOPHIA"}, "ΣΟΦΙΑ"},
        {"Greek with breathings, the small spelling first in the word order",
         "Ἀλήθεια\tTruth\nἀλήθεια\ttruth\n",
         "ἀλήθεια",
         {"truth", "Truth"},
         "Ἀλήθεια"},
        // German: ß is a small letter; its capital is ẞ. Spellings that
        // differ in ß or ss are two words (Maße, Masse), not two cases.
        {"German capital sharp s", "GROẞ\tGREAT\ngroß\tgreat\n", "groß", {"great", "GREAT"}, "GROẞ"},
        {"German ß and ss stay apart", "Maße\tdimensions\nMasse\tmass\n", "Masse", {"mass"}, ""},
        {"German ß and SS stay apart", "STRASSE\tSTREET\nStraße\tstreet\n", "Straße", {"street"}, ""},
        {"Vietnamese", "Ấn Độ\tIndia\nấn độ\tindia\n", "ấn độ", {"india", "India"}, "Ấn Độ"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        TempDir dir;
        const LoadedPair pair = LoadPair(ImportAlone(dir, dir.Write("glossary.tsv", test.glossary)), false);
        EXPECT_EQ(pair.Translations(0, test.headword), test.lines);
        if (*test.gone) {
            EXPECT_FALSE(pair.Has(0, test.gone));
        }
    }
}

// Most WikDict databases give the senses of an entry in the order of their
// glosses, which says nothing: there the sense that the headwords built on
// this one translate goes first, else the one with the most words and
// glosses, else the source's order stands, and the headword's grammar goes
// on every line. A database whose entries are not in that order (one made
// from the German or Dutch Wiktionary), and any other source, keep their
// order of senses.
TEST(ImportQuality, SensesInNoTellingOrderGoByEvidence)
{
    const char* const kWikDict = "svenska-français FreeDict+WikDict dictionary ver. 2022.11.18\n";
    const char* const kFreeDict = "Swedish-French FreeDict Dictionary ver. 0.1\n";
    const std::string kBok =
        "bok /bˈuːk/ <n, ut>\n1. hêtre, fayard\nlövträdet Fagus sylvatica\n2. livre, bouquin 2.\n"
        "större mängd text\n 3.\nstörre antal hophäftade pappersark\n";
    struct Case
    {
        const char* label;
        const char* title;
        bool glossOrder; // whether the database's other entries have their senses in the order of the glosses
        std::vector<DictdEntry> entries;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"the sense most translated first (dict-freedict-swe-fra: bok)",
         kWikDict,
         true,
         {{{"bok"}, kBok}},
         {"livre, bouquin (n, ut) (större mängd text; större antal hophäftade pappersark)",
          "hêtre, fayard (n, ut) (lövträdet Fagus sylvatica)"}},
        {"the family outweighs the words",
         kWikDict,
         true,
         {{{"hand"}, "hand <n>\n1. applåd, bifall\napplause\n2. hand\npart of the fore limb\n"},
          {{"handbag"}, "handbag <n>\nhandväska\n"},
          {{"handwriting"}, "handwriting <n>\nhandstil\n"}},
         {"hand (n) (part of the fore limb)", "applåd, bifall (n) (applause)"}},
        {"equal weight keeps the source's order",
         kWikDict,
         true,
         {{{"sol"}, "sol <n>\n1. soleil\nljus\n2. astre\nstjärna\n"}},
         {"soleil (n) (ljus)", "astre (n) (stjärna)"}},
        {"a WikDict database in its Wiktionary's order keeps it",
         kWikDict,
         false,
         {{{"bok"}, kBok}},
         {"hêtre, fayard (n, ut) (lövträdet Fagus sylvatica)",
          "livre, bouquin (större mängd text; större antal hophäftade pappersark)"}},
        {"another source keeps its order",
         kFreeDict,
         true,
         {{{"bok"}, "bok <n>\n1. hêtre\n2. livre, bouquin\n"}},
         {"hêtre", "livre, bouquin"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        TempDir dir;
        std::vector<DictdEntry> entries = {{{"00databaseshort"}, test.title}, {{"00databaseutf8"}, "\n"}};
        entries.insert(entries.end(), test.entries.begin(), test.entries.end());
        // Enough entries of two senses to show the database's order.
        for (int i = 10; i < 40; ++i) {
            const std::string first = test.glossOrder ? "a gloss" : "b gloss";
            const std::string second = test.glossOrder ? "b gloss" : "a gloss";
            entries.push_back({{"ord" + std::to_string(i)},
                               "ord" + std::to_string(i) + " <n>\n1. mot\n" + first + "\n2. parole\n" + second + "\n"});
        }
        const std::string index = WriteDictd(dir, "freedict-swe-fra", entries, false);
        const LoadedPair pair = LoadPair(ImportAlone(dir, index), false);
        EXPECT_EQ(pair.Translations(0, test.entries.front().keys.front()), test.lines);
    }
}

} // namespace

// Ding's data comes as its own file (trans-de-en) and as dictd databases
// (dict-de-en). One line must give the same lines and be reported the same
// from either: its abbreviation and its other spelling are headwords of
// their own, counted as what they are.
TEST(ImportQuality, DingLineTheSameFromEitherPackage)
{
    const char* const kReported[] = {
        "abbreviations in slashes made headwords of their own and notes of their lines: 1",
        "other spellings in angle brackets made headwords of their own: 1",
    };
    TempDir dir;
    const std::string ding = dir.Write("de-en", "Abfallwirtschaftsgesetz {n} /AWG/ <AbfG> :: Waste Management Act\n");
    const std::string dictd = WriteDictd(
        dir, "german-english",
        {{{"00-database-short"}, "00-database-short\n     German - English Dictionary devel 2023-01-30\n"},
         {{"00databaseutf8"}, "\n"},
         {{"abfallwirtschaftsgesetz"}, "Abfallwirtschaftsgesetz\n {n} /AWG/ <AbfG>\n   Waste Management Act\n"}},
        false);
    for (const std::string& source : {ding, dictd}) {
        SCOPED_TRACE(source);
        const RunResult run = RunImportCommand({"--force", "--out", dir.PathOf("out"), source});
        ASSERT_EQ(run.status, 0) << run.err;
        for (const char* reported : kReported)
            EXPECT_NE(run.out.find(reported), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("other index keys"), std::string::npos) << run.out;
        const LoadedPair pair = LoadPair(dir.PathOf("out/dict.cfg"), false);
        ASSERT_TRUE(pair.loaded);
        for (const char* headword : {"Abfallwirtschaftsgesetz", "AWG", "AbfG"})
            EXPECT_EQ(pair.Translations(0, headword), std::vector<std::string>{"Waste Management Act (n) (AWG)"})
                << headword;
    }
}

// JMdict writes a note before some forms, after tags left empty: "()
// (word containing irregular kana usage) しょゆ". The form is a headword
// as typed, and the note goes into the entry's line with the others.
TEST(ImportQuality, JMdictNoteBeforeAFormGoesIntoTheLine)
{
    TempDir dir;
    const std::string index = WriteDictd(
        dir, "freedict-jpn-eng",
        {{{"00databaseshort"}, "Japanese-English FreeDict Dictionary ver. 0.1\n"},
         {{"00databaseutf8"}, "\n"},
         {{"しょうゆ", "しょゆ", "醤油"},
          " [ichi1]  [news2]  [nf31]  醤油 /(en)tʃˈaɪniːz(ja)lˈe̞tə/,  (word containing irregular kanji usage)  "
          "正油 /(en)tʃˈaɪniːz(ja)lˈe̞tə/,  [ichi1]  [news2]  [nf31]  しょうゆ /ɕo̞ˈɯᵝjɯᵝ/,  ()  (word containing "
          "irregular kana usage)  しょゆ /ɕˈo̞jɯᵝ/\n"
          "(noun (common) (futsuumeishi))\n"
          "soy sauce, shoyu\n"}},
        false);
    const RunResult run = RunImportCommand({"--force", "--out", dir.PathOf("out"), index});
    ASSERT_EQ(run.status, 0) << run.err;
    const LoadedPair pair = LoadPair(dir.PathOf("out/dict.cfg"), false);
    ASSERT_TRUE(pair.loaded);
    const std::vector<std::string> lines = {
        "soy sauce, shoyu (noun (common) (futsuumeishi)) (word containing irregular kanji usage; word containing "
        "irregular kana usage)"};
    for (const char* form : {"醤油", "正油", "しょうゆ", "しょゆ"})
        EXPECT_EQ(pair.Translations(0, form), lines) << form;
    EXPECT_FALSE(pair.Has(0, "(word containing irregular kana usage) しょゆ"));
    EXPECT_FALSE(pair.Has(0, "() (word containing irregular kana usage) しょゆ"));
}

// A verb that the source writes only inside a phrase with stand-ins for its
// objects is a headword of its own, with the phrase's translations after
// the lines it has of its own; the phrase stays a headword too. The same
// for a one-way source's inverted direction.
TEST(ImportQuality, VerbsOfPhrasesAreHeadwordsOfTheirOwn)
{
    TempDir dir;
    const std::string ding = dir.Write("de-en", "jdm. etw. verdanken {vt} :: to owe sb. sth.\n"
                                                "etw. abbestellen {vt} :: to cancel sth.\n"
                                                "abbestellen {vt} :: to unsubscribe\n"
                                                "an sich :: in itself\n");
    const RunResult run = RunImportCommand({"--force", "--out", dir.PathOf("out"), ding});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("verbs of phrases made headwords of their own (verdanken of jdm. etw. verdanken): 4"),
              std::string::npos)
        << run.out;
    const LoadedPair pair = LoadPair(dir.PathOf("out/dict.cfg"), false);
    ASSERT_TRUE(pair.loaded);
    const std::pair<const char*, std::vector<std::string>> german[] = {
        {"verdanken", {"to owe sb. sth. (vt)"}},
        {"jdm. etw. verdanken", {"to owe sb. sth. (vt)"}},
        {"abbestellen", {"to unsubscribe (vt)", "to cancel sth. (vt)"}},
        {"an", {}},
    };
    for (const auto& [headword, lines] : german) {
        EXPECT_EQ(pair.Translations(0, headword), lines) << headword;
        EXPECT_EQ(pair.Has(0, headword), !lines.empty()) << headword;
    }
    EXPECT_EQ(pair.Translations(1, "owe"), std::vector<std::string>{"jdm. etw. verdanken (vt)"});
    EXPECT_EQ(pair.Translations(1, "cancel"), std::vector<std::string>{"etw. abbestellen (vt)"});

    // FreeDict's German–Japanese side is inverted from Japanese–German.
    const std::string index = WriteDictd(dir, "freedict-jpn-deu",
                                         {{{"00databaseshort"}, "Japanese-Deutsch FreeDict Dictionary ver. 0.1\n"},
                                          {{"00databaseutf8"}, "\n"},
                                          {{"負う"}, "負う /ˈo̞ɯᵝ/\n(verb)\njdm. etw. verdanken\n"}},
                                         false);
    const RunResult inverted = RunImportCommand({"--force", "--out", dir.PathOf("jpn"), index});
    ASSERT_EQ(inverted.status, 0) << inverted.err;
    const LoadedPair japanese = LoadPair(dir.PathOf("jpn/dict.cfg"), false);
    ASSERT_TRUE(japanese.loaded);
    EXPECT_EQ(japanese.Translations(1, "verdanken"), std::vector<std::string>{"負う"});
    EXPECT_EQ(japanese.Translations(1, "jdm. etw. verdanken"), std::vector<std::string>{"負う"});
}

// Stress marks are left out of headwords, so that a reader can type them,
// and kept in the line: for a source's own headwords and for the inverted
// direction of a one-way source alike.
TEST(ImportQuality, StressMarksAreLeftOutOfHeadwordsAndKeptInTheLines)
{
    TempDir dir;
    const std::string index = WriteDictd(dir, "freedict-deu-rus",
                                         {{{"00databaseshort"}, "Deutsch-русский FreeDict+WikDict dictionary\n"},
                                          {{"00databaseutf8"}, "\n"},
                                          {{"missbilligen"}, "missbilligen <v>\nпорица́ть\n"},
                                          {{"tadeln"}, "tadeln <v>\nпорицать\n"}},
                                         false);
    const RunResult run = RunImportCommand({"--force", "--out", dir.PathOf("out"), index});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("stress marks left out of headwords and kept in their lines (порица́ть): 1"),
              std::string::npos)
        << run.out;
    const LoadedPair pair = LoadPair(dir.PathOf("out/dict.cfg"), false);
    ASSERT_TRUE(pair.loaded);
    EXPECT_EQ(pair.Translations(0, "missbilligen"), std::vector<std::string>{"порица́ть (v)"});
    EXPECT_EQ(pair.Translations(1, "порицать"), (std::vector<std::string>{"missbilligen (порица́ть)", "tadeln"}));
    EXPECT_FALSE(pair.Has(1, "порица́ть"));

    const std::string tsv = dir.Write("ru-de.tsv", "за́мок\tSchloss\nзамо́к\tVorhängeschloss\n");
    const RunResult own = RunImportCommand({"--force", "--out", dir.PathOf("tsv"), tsv});
    ASSERT_EQ(own.status, 0) << own.err;
    const LoadedPair words = LoadPair(dir.PathOf("tsv/dict.cfg"), false);
    ASSERT_TRUE(words.loaded);
    EXPECT_EQ(words.Translations(0, "замок"), (std::vector<std::string>{"Schloss (за́мок)", "Vorhängeschloss (замо́к)"}));
    EXPECT_FALSE(words.Has(0, "за́мок"));
}
