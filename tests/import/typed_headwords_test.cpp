// What a reader types of a headword: the verb of a phrase with stand-ins
// for its objects, which becomes a headword of its own (and what is no such
// phrase), and a word without its stress marks.

#include "notation/phrase_words.h"
#include "notation/stress_marks.h"
#include "table_case.h"

#include <gtest/gtest.h>

namespace {

TEST(PhraseWords, TheVerbOfEachSourcesConvention)
{
    const TableCase<const char*, const char*> cases[] = {
        {"German, two objects before the verb", "jdm. etw. verdanken", "verdanken"},
        {"German, one object", "etw. abbestellen", "abbestellen"},
        {"German, reflexive with an object", "sich etw. merken", "merken"},
        {"German, reflexive alone", "sich beeilen", "beeilen"},
        {"English, the object after the verb", "cancel sth.", "cancel"},
        {"English, two objects", "owe sb. sth.", "owe"},
        {"Italian", "fare qc.", "fare"},
        {"Italian, a person", "aiutare qn.", "aiutare"},
        {"a word beyond ASCII", "etw. überströmen", "überströmen"},
        {"no stand-in at all", "verdanken", ""},
        {"two words besides the stand-ins", "etw. auf etw. zurückführen", ""},
        {"a German stand-in after the word", "an sich", ""},
        {"an English stand-in before the word", "sth. else", ""},
        {"a stand-in alone", "etw.", ""},
        {"the other word no word", "etw. …", ""},
        {"a stand-in inside a word does not count", "jdm.etw. danken", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.label) + ": " + test.input);
        EXPECT_EQ(WordOfPhrase(test.input), test.expected);
    }
}

} // namespace

namespace {

// The pair holds the answer of HasStressMarks and the text that LeaveOutStressMarks must write.
// Where the answer is false, the text has to come back byte for byte.
TEST(StressMarks, AreLeftOutOfWhatAReaderTypes)
{
    // In UTF-8 the combining grave and acute are CC 80 and CC 81, and the diaeresis is CC 88, so
    // the lead byte alone decides nothing. The last row ends after such a lead byte, where there
    // is no second byte to look at and the lone one must stay.
    const TableCase<const char*, std::pair<bool, const char*>> cases[] = {
        {"an acute", "порица́ть", {true, "порицать"}},
        {"a grave", "ё̀лка", {true, "ёлка"}},
        {"two marks", "за́мо́к", {true, "замок"}},
        {"at the end", "да́", {true, "да"}},
        {"none", "порицать", {false, "порицать"}},
        {"a precomposed accent stays", "café", {false, "café"}},
        {"another combining mark stays (diaeresis)", "е\xCC\x88", {false, "е\xCC\x88"}},
        {"a lone lead byte at the end", "да\xCC", {false, "да\xCC"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        EXPECT_EQ(HasStressMarks(test.input), test.expected.first);
        // A new string for each row keeps one row's text out of the next comparison.
        std::string out;
        LeaveOutStressMarks(test.input, out);
        EXPECT_EQ(out, test.expected.second);
    }
}

} // namespace
