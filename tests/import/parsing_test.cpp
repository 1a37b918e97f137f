// The small parsers behind the readers, case by case.

#include "case_fold.h"
#include "clean/entry_filters.h"
#include "notation/freedict_notation.h"
#include "read/freedict_body.h"
#include "read/source_info.h"
#include "text_pieces.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// CNoteList keeps the notes of a long text in a set; it must add exactly
// what AddNote adds, whatever the notes: parts of others, notes of several
// parts, blanks and semicolons at their ends, texts changed behind its
// back. Checked against AddNote on random sequences, past the length where
// the set is used.
TEST(NoteList, AddsExactlyWhatAddNoteAdds)
{
    const std::vector<std::string> pieces = {"a", "b", "ab", "a; b", "b; a", " a", "a;", ";", "; ", "a ", "c"};
    std::mt19937 random(20240611);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        std::string expected;
        std::string notes;
        CNoteList list;
        std::size_t longest = 0;
        for (int i = 0; i < 800; ++i) {
            std::string note = pieces[random() % pieces.size()];
            // Numbered notes make the text long; repeats of them test the set.
            if (random() % 2 != 0)
                note += std::to_string(random() % 600);
            if (random() % 400 == 0) {
                // Changed behind the list's back, as a swap or a clear does.
                expected.clear();
                notes.clear();
            }
            AddNote(expected, note);
            list.Add(notes, note);
            ASSERT_EQ(notes, expected) << "after adding \"" << note << "\"";
            longest = std::max(longest, expected.size());
        }
        EXPECT_GT(longest, 512u);
    }
}

TEST(HeadwordOfLine, KeepsTheWordAndDropsPronunciationGrammarFormsAndNumbers)
{
    // Slashes mark a pronunciation where a pair encloses one, so "and/or" stays whole while
    // "he/she /hiː ʃiː/" loses its end. Brackets go where they hold spoken forms, as after "eat",
    // but "(your)" belongs to the phrase. A number goes when a full stop follows it: "1. bank"
    // gives "bank", "10 Downing Street" keeps its 10. An unclosed "<b" stays.
    const std::pair<const char*, const char*> cases[] = {
        {"eat /ˈiːt/ (ate /ˈeɪt/ <>, eaten /ˈiːtən/ <>) <v>", "eat"},
        {"Employment Appeal Tribunal /ɛmplˈɔɪmənt/ (EAT /ˈiːt/)", "Employment Appeal Tribunal"},
        {"A /ˈɑː/ <neut, n, sg>", "A"},
        {"Haus <neut>", "Haus"},
        {"eat (your) breakfast", "eat (your) breakfast"},
        {"and/or", "and/or"},
        {"he/she /hiː ʃiː/", "he/she"},
        {"1. bank /bæŋk/", "bank"},
        {"  10 Downing Street  /tˈɛn/", "10 Downing Street"},
        {"a  <b", "a <b"},
    };
    for (const auto& [line, headword] : cases)
        EXPECT_EQ(HeadwordOfLine(line), headword) << line;
}

TEST(Tidy, TrimsAndMakesRunsOfSpacesOne)
{
    // Tabs and the carriage return go at the ends, but inside the text it is runs of spaces that
    // shrink: "a \t  b" becomes "a \t b", the tab kept.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"   ", ""},
        {"word", "word"},
        {"  two  words  ", "two words"},
        {"a   b c    d", "a b c d"},
        {"\ttab\t kept inside\t", "tab\t kept inside"},
        {"a \t  b", "a \t b"},
        {"line end\r", "line end"},
    };
    // The quotes make blanks at either end visible in a failure message.
    for (const auto& [text, tidy] : cases)
        EXPECT_EQ(Tidy(text), tidy) << '"' << text << '"';
}

// A FreeDict body read and cleaned: what each kind of line becomes.
TEST(FreeDictBody, ClassifiesEveryKindOfLine)
{
    CImportStats stats;
    CEntry entry;
    // The first note stands before the translation line it is joined to. The last translation line
    // has "[Am.]" in front of its word and a pronunciation behind "M", so labels have to move and
    // the comma before the slashes must not leave an empty word.
    ReadFreeDictBody("run /ɹˈʌn/ <v>\n"
                     "         Note: vorab\n"
                     "laufen <v, intr>, rennen <v>; sausen\n"
                     "         Note: schnell\n"
                     "      \"run for the bus\"  - zum Bus laufen\n"
                     "   Synonyms: {race}, {dash}\n"
                     " see: {running}\n"
                     "         Note: " +
                         std::string(70, 'n') +
                         "\n"
                         " [Am.] Laufmasche <fem>, M,  /ˈɛm/\n",
                     entry);
    CCleanContext context;
    // CleanEntry counts what it drops through this pointer, so |stats| has to outlive the call.
    context.stats = &stats;
    ASSERT_TRUE(CleanEntry(entry, context));
    EXPECT_EQ(entry.headword, "run");
    // A line per translation line of the source, its notes (also one met
    // before it) once at its end; the words each with their own label.
    const std::vector<std::string> lines = {"laufen (v), rennen (v), sausen (vorab; schnell)",
                                            "Laufmasche (fem) [Am.], M"};
    // "<v, intr>" shrinks to "(v)" here, and "[Am.]" moves behind the word's own "(fem)". Notes
    // belong to the line and not to a word, so sausen has an empty label although its line ends in
    // "(vorab; schnell)".
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"laufen", "(v)"}, {"rennen", "(v)"}, {"sausen", ""}, {"Laufmasche", "(fem) [Am.]"}, {"M", ""}};
    std::vector<std::string> written;
    std::vector<std::pair<std::string, std::string>> words;
    // Both vectors gather across the senses in order, so comparing them whole also catches a
    // missing, extra or misplaced sense.
    for (const CSense& sense : entry.senses) {
        EXPECT_EQ(sense.kind, CSenseKind::Translation);
        written.push_back(sense.line);
        for (const CEntryWord& word : sense.words)
            words.emplace_back(word.text, word.label);
    }
    EXPECT_EQ(written, lines);
    EXPECT_EQ(words, expected);
    EXPECT_EQ(stats.Of(CChange::ExamplesLeftOut), 1u);
    // Counted by line, not by reference: the Synonyms line points to two words and the see line to
    // one, which makes 2 and not 3.
    EXPECT_EQ(stats.Of(CChange::CrossReferencesLeftOut), 2u);
    EXPECT_EQ(stats.Of(CChange::LongNotesLeftOut), 1u);
    // The headword's and the word's.
    EXPECT_EQ(stats.Of(CChange::PronunciationsLeftOut), 2u);
}

TEST(LooseKey, MatchesDictdNormalisedKeys)
{
    EXPECT_EQ(LooseKey("Employment Appeal Tribunal"), LooseKey("employment appeal tribunal"));
    // Folding of case has to reach beyond A to Z.
    EXPECT_EQ(LooseKey("\u00C4pfel"), LooseKey("\u00E4pfel"));
    EXPECT_EQ(LooseKey("bleed on sth."), LooseKey("bleed on sth"));
    // The same letters in another order must give another key.
    EXPECT_NE(LooseKey("eat"), LooseKey("ate"));
}

TEST(LanguagesFromTitle, ReadsTheUsualTitleFormsAsCommonEnglishNames)
{
    // A language may be named in its own tongue ("Deutsch") or with a qualifier ("Modern Greek"
    // gives "Greek"). A dash between two words is not enough: "1990 - 2020" and "Klingon - Vulcan"
    // leave both names empty.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"English - German Ding/FreeDict dictionary ver. 1.9-fd1", "English", "German"},
        {"English-Russian Dictionary", "English", "Russian"},
        {"French to English", "French", "English"},
        {"Deutsch \u2013 \u010Ce\u0161tina", "German", "Czech"},
        {"English - Modern Greek XDXF/FreeDict dictionary ver. 0.1.1", "English", "Greek"},
        {"Deutsch-j\u0119zyk polski FreeDict+WikDict dictionary ver. 2022.11.18", "German", "Polish"},
        {"Eurfa Cymraeg, Welsh-English Eurfa/Freedict dictionary ver. 0.2.3", "Welsh", "English"},
        {"Lenga d'\u00F2c - Catal\u00E0 FreeDict Dictionary ver. 0.1.1", "Occitan", "Catalan"},
        {"Jargon File 4.4.7", "", ""},
        {"1990 - 2020 edition", "", ""},
        {"Klingon - Vulcan", "", ""},
    };
    for (const auto& [title, from, to] : cases) {
        CSourceInfo info;
        info.title = title;
        LanguagesFromTitle(info);
        EXPECT_EQ(info.from, from) << title;
        EXPECT_EQ(info.to, to) << title;
    }
}

TEST(LanguagesFromCodes, ReadsIsoCodesAtTheEndOfTheName)
{
    // Codes of two and of three letters both count, and a path or "freedict-" before them is
    // ignored. One unknown code voids the pair: "freedict-xxx-deu" leaves even German unset.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/usr/share/dictd/freedict-eng-deu", "English", "German"},
        {"fra-eng", "French", "English"},
        {"de-en", "German", "English"},
        {"freedict-ell-eng", "Greek", "English"},
        {"freedict-rom-eng", "Romanian", "English"},
        {"freedict-ckb-kmr", "Sorani", "Kurmanji"},
        {"glossary", "", ""},
        {"freedict-xxx-deu", "", ""},
    };
    for (const auto& [name, from, to] : cases) {
        CSourceInfo info;
        LanguagesFromCodes(info, name);
        EXPECT_EQ(info.from, from) << name;
        EXPECT_EQ(info.to, to) << name;
    }
}

} // namespace
