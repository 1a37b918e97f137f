// Groups in brackets as the readers find them in the notation's tokens:
// one row per text, named by the rule it shows.

#include "notation/bracket_groups.h"
#include "notation/key_notation.h"
#include "table_case.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds short texts to the bracket functions and compares lengths, flags or rebuilt strings with
// the expected ones. Each test is a table of labelled rows and a loop, and the label is traced so
// that a failure names its row. Lengths count bytes from the start of the text, and 0 means that
// no group or label was found there. Where a function takes a set of token classes, brackets
// outside that set are treated as ordinary text.
TEST(BracketGroups, TheGroupThatOpensATextEndsWhereItsKindCloses)
{
    struct Input
    {
        const char* text;
        CBracket kind;
    };
    struct Expected
    {
        // Up to and including the bracket that closes the first one, with inner groups of the same
        // kind counted: 7 for "(a (b)) c". It is 0 if the group stays open.
        std::size_t nested;
        // Up to and including the first closer of the kind, whatever was opened in between: 6 for
        // "(a (b)) c", and also 6 for "(a (b) c", where the nested length is 0.
        std::size_t flat;
    };
    const TableCase<Input, Expected> cases[] = {
        {"nested parentheses", {"(a (b)) c", CBracket::Round}, {7, 6}},
        {"never closed", {"(a (b) c", CBracket::Round}, {0, 6}},
        {"no group at the start", {"x (a)", CBracket::Round}, {0, 0}},
        {"other kinds inside do not count", {"[a (b] c)", CBracket::Square}, {6, 6}},
        {"a variant inside a variant", {"<x <y> z>", CBracket::Angle}, {9, 6}},
        {"a link in braces", {"{a} b", CBracket::Brace}, {3, 3}},
        {"a text that stops inside", {"{a", CBracket::Brace}, {0, 0}},
        {"empty", {"", CBracket::Round}, {0, 0}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        EXPECT_EQ(GroupLength(test.input.text, test.input.kind), test.expected.nested);
        EXPECT_EQ(FlatGroupLength(test.input.text, test.input.kind), test.expected.flat);
    }
}

// One depth serves all kinds asked for: "[a (b] c)" goes 1, 2, 1, 0 and counts as closed. A closer
// at depth 0 is ignored and does not make up for a later opener.
TEST(BracketGroups, AllClosedCountsEveryKindAsOne)
{
    using namespace TokenClass;
    const TableCase<const char*, bool> cases[] = {
        {"nested and closed", "a (b [c] d)", true},   {"left open", "a (b", false},
        {"a closer with nothing open", "a) b", true}, {"any closer closes the last one open", "[a (b] c)", true},
        {"angles are not asked for", "a <b", true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        EXPECT_EQ(AllClosed(test.input, Round | Square | Brace), test.expected);
    }
}

TEST(BracketGroups, ALeadingLabelNeedsABlankAndMoreAfterIt)
{
    struct Expected
    {
        // Includes the blanks after the group, so it is where the remaining text begins:
        // "[Insecte]  arı" gives 9 + 2 = 11. When it is 0, the label must be empty too.
        std::size_t length;
        const char* label;
    };
    const TableCase<const char*, Expected> cases[] = {
        {"parentheses", "(intransitive) to grow", {15, "intransitive"}},
        {"brackets and blanks after", "[Insecte]  arı", {11, "Insecte"}},
        {"braces need no blank", "{informal}word", {10, "informal"}},
        {"nested", "(a (b)) c", {8, "a (b)"}},
        {"nothing after it", "(label) ", {0, ""}},
        {"empty", "() word", {0, ""}},
        {"no blank after parentheses", "(a)b", {0, ""}},
        {"never closed", "(a b", {0, ""}},
        {"not at the start", "a (b) c", {0, ""}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        std::string_view label;
        EXPECT_EQ(LeadingLabel(test.input, label), test.expected.length);
        EXPECT_EQ(label, test.expected.label);
    }
}

TEST(BracketGroups, PiecesAreCutAtSeparatorsOutsideEveryGroup)
{
    struct Input
    {
        const char* text;
        // The kinds that shield a separator; a comma inside any other kind still cuts.
        CTokenClasses brackets;
    };
    using namespace TokenClass;
    const TableCase<Input, const char*> cases[] = {
        {"FreeDict's words", {"a, b (c, d); <e, f> g", Brackets}, "a| b (c, d)| <e, f> g"},
        {"angles not asked for", {"a <b, c>", Round | Square | Brace}, "a <b| c>"},
        {"a closer with nothing open", {"a), b", Brackets}, "a)| b"},
        {"left open", {"a (b, c", Brackets}, "a (b, c"},
        {"empty pieces", {",;", Brackets}, "||"},
        {"empty", {"", Brackets}, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        std::string pieces;
        // A flag is needed because pieces may be empty: for ",;" the joined text is still empty
        // after the first piece, and testing that instead would lose the bars.
        bool first = true;
        // Pieces arrive in order with their blanks untouched, hence the blank after each bar in
        // the first row.
        SplitOutsideBrackets(test.input.text, test.input.brackets, Comma | Semicolon, [&](std::string_view piece) {
            pieces.append(first ? "" : "|").append(piece);
            first = false;
        });
        EXPECT_EQ(pieces, test.expected);
    }
}

TEST(BracketGroups, BlanksAreClosedUpAroundParentheses)
{
    const TableCase<const char*, const char*> cases[] = {
        {"a run of blanks", "a   b", "a b"},
        {"a blank before a closing parenthesis", "a (b )", "a (b)"},
        {"blanks after an opening one", "a (  b)", "a (b)"},
        {"parentheses left empty", "a ( ) b", "a b"},
        {"blanks at either end, a tab at the end", "  a b \t", "a b"},
        {"a tab inside stays", "a\tb", "a\tb"},
        {"a closer with nothing open", "a ) b", "a) b"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        // A copy, because the function changes its argument in place.
        std::string text = test.input;
        CloseUpBlanks(text);
        EXPECT_EQ(text, test.expected);
    }
}

} // namespace
