// The tokens of the dictionaries' notation: one row per text, with the
// classes a reader tells apart and the tokens it must get, each written as
// its kind and its text.

#include "notation/key_notation.h"
#include "notation/notation_tokens.h"
#include "table_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how notation texts are cut into tokens by writing each token stream as one readable
// string and comparing it with the expected one. KindName supplies the label of a token, and
// Tokens runs a tokenizer over an Input, checking offsets while it builds the string. The same
// helper serves both CNotationTokens and CNotationPieces, so their tables read alike. The last two
// tests drive the tokenizer by hand to skip ahead, and ask CNextToken for positions.
const char* KindName(const CNotationToken& token)
{
    // Indexed by the numeric value of CBracket, so the rows must stay in the order of that
    // enumeration; column 0 is the opener and column 1 the closer.
    static const char* const kBrackets[][2] = {{"(", ")"}, {"[", "]"}, {"{", "}"}, {"<", ">"}};
    switch (token.kind) {
    case CTokenKind::Text:
        return "text";
    case CTokenKind::Blank:
        return "blank";
    case CTokenKind::Open:
        return kBrackets[static_cast<int>(token.bracket)][0];
    case CTokenKind::Close:
        return kBrackets[static_cast<int>(token.bracket)][1];
    case CTokenKind::Slash:
        return "slash";
    case CTokenKind::Comma:
        return "comma";
    case CTokenKind::Semicolon:
        return "semicolon";
    case CTokenKind::Number:
        return "number";
    case CTokenKind::SenseNumber:
        return "sense";
    case CTokenKind::Backslash:
        return "backslash";
    case CTokenKind::Slashed:
        return "slashed";
    case CTokenKind::Tag:
        return "tag";
    }
    // Reached only by a kind the switch does not list; the "?" then shows up in the compared
    // string.
    return "?";
}

// One text and the classes to tell apart in it, joined with |. Characters of classes left out end
// up in text tokens. Tokens point into |text|, so it must outlive them; the rows use string
// literals.
struct Input
{
    const char* text;
    CTokenClasses classes;
};

// The tokens of |input| as "kind'text'" joined by blanks. Checks on the
// way that each token is the part of the text its offset names and that
// the tokens follow one another without a gap.
template <typename Tokenizer = CNotationTokens>
std::string Tokens(const Input& input)
{
    // The length is found by the closing null, so a row cannot test a text with a null byte
    // inside.
    const std::string_view text = input.text;
    Tokenizer tokens(text, input.classes);
    CNotationToken token;
    std::string out;
    // Where the coming token has to start. For "Haus <neut>" with blanks asked for, it goes 0, 4,
    // 5 and so on, each value being the end of the token before.
    std::size_t next = 0;
    while (tokens.Next(token)) {
        EXPECT_EQ(token.at, next);
        // An empty token would leave |next| unchanged, so the offset check alone would not notice
        // it.
        EXPECT_FALSE(token.text.empty());
        // Compares addresses, not characters: the token must be a view into the input, not a copy
        // with equal text.
        EXPECT_EQ(token.text.data(), text.data() + token.at);
        next = token.End();
        // The joining blank goes between tokens only, so an empty input gives an empty string.
        if (!out.empty())
            out += ' ';
        out.append(KindName(token)).append("'").append(token.text).append("'");
    }
    // Catches a tokenizer that stops early, which the checks inside the loop cannot see. An empty
    // input passes with 0 on both sides.
    EXPECT_EQ(next, text.size());
    return out;
}

using namespace TokenClass;
// Commas, digits and sense numbers are not in this set, so they stay inside text tokens.
const CTokenClasses kFreeDict = Brackets | Slash | Blank;

TEST(NotationTokens, EachTextGivesItsTokensWithTheirPlaces)
{
    // Brackets are reported singly and never paired, so unbalanced and crossed ones still give a
    // token each. A sense number needs digits at the very start, then "." or ")", then a blank or
    // the end of the text: "4." is one, while "1.5 litres" gives the number 1, the text "." and
    // the number 5.
    const TableCase<Input, const char*> cases[] = {
        {"empty input", {"", kFreeDict}, ""},
        {"a bare word", {"Haus", kFreeDict}, "text'Haus'"},
        {"FreeDict's item",
         {"Haus <neut> [archit.] /haʊs/", kFreeDict},
         "text'Haus' blank' ' <'<' text'neut' >'>' blank' ' ['[' text'archit.' ]']' blank' ' slash'/' "
         "text'haʊs' slash'/'"},
        {"classes not asked for are text", {"a/b (c) <d>", Round}, "text'a/b ' ('(' text'c' )')' text' <d>'"},
        {"nested brackets", {"((a) b)", Round | Blank}, "('(' ('(' text'a' )')' blank' ' text'b' )')'"},
        {"unbalanced: closing first, opening last", {"a) b(", Round}, "text'a' )')' text' b' ('('"},
        {"brackets of other kinds crossed", {"[a{b]c}", Square | Brace}, "['[' text'a' {'{' text'b' ]']' text'c' }'}'"},
        {"a slash inside brackets", {"[/ˈiːt/]", Square | Slash}, "['[' slash'/' text'ˈiːt' slash'/' ]']'"},
        {"UTF-8 next to brackets", {"(né)Straße]", Round | Square}, "('(' text'né' )')' text'Straße' ]']'"},
        {"a text that stops inside a bracket", {"word [archit", kFreeDict}, "text'word' blank' ' ['[' text'archit'"},
        {"a text that stops at an opening bracket", {"word <", kFreeDict}, "text'word' blank' ' <'<'"},
        {"a run of blanks is one token, a tab is text", {"a   b\tc", Blank}, "text'a' blank'   ' text'b\tc'"},
        {"separators",
         {"a, b; (c, d)", Comma | Semicolon | Round},
         "text'a' comma',' text' b' semicolon';' text' ' ('(' text'c' comma',' text' d' )')'"},
        {"digits as numbers", {"[nf03]", Square | Digit}, "['[' text'nf' number'03' ]']'"},
        {"a sense number", {"1. koti", SenseNumber | Blank}, "sense'1.' blank' ' text'koti'"},
        {"a sense number in parentheses' style", {"12) a sense", SenseNumber | Round}, "sense'12)' text' a sense'"},
        {"a sense number of many digits", {"123456789012345. x", SenseNumber}, "sense'123456789012345.' text' x'"},
        {"a sense number alone", {"4.", SenseNumber}, "sense'4.'"},
        {"no sense number without a blank after it",
         {"1.5 litres", SenseNumber | Digit},
         "number'1' text'.' number'5' text' litres'"},
        {"a sense number only at the start", {"a 12. b", SenseNumber | Digit}, "text'a ' number'12' text'. b'"},
        {"gcide's backslashes",
         {"\\pic\"tur*ize\\, v. t.", Backslash | Comma},
         "backslash'\\' text'pic\"tur*ize' backslash'\\' comma',' text' v. t.'"},
        {"a number without a stop", {"1984 a novel", SenseNumber}, "text'1984 a novel'"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        EXPECT_EQ(Tokens(test.input), test.expected);
    }
}

TEST(NotationTokens, PiecesInSlashesAndTagsAreTakenWhole)
{
    const CTokenClasses kPieces = Slashed | Tag;
    // A slash or bracket that begins no whole piece still comes out as a token of its own, though
    // only Slashed and Tag were asked for: "C/C++" gives a slash, "[archit.]" an opener, a text
    // and a closer. Closing slashes may outnumber the opening ones, as in "/a ,bruʧaˈpelo//", and
    // are all taken into the piece.
    const TableCase<Input, const char*> cases[] = {
        {"a pronunciation", {"Haus /haʊs/", kPieces}, "text'Haus ' slashed'/haʊs/'"},
        {"double slashes", {"//ɡɹoʊ// //ɡɹəʊ//", kPieces}, "slashed'//ɡɹoʊ//' text' ' slashed'//ɡɹəʊ//'"},
        {"cut short by its converter", {"/a ,bruʧaˈpelo//", kPieces}, "slashed'/a ,bruʧaˈpelo//'"},
        {"HTML inside", {"/ˌaktuˈ<sup>w</sup>alnɨ/", kPieces}, "slashed'/ˌaktuˈ<sup>w</sup>alnɨ/'"},
        {"a slash inside a word", {"C/C++ and/or", kPieces}, "text'C' slash'/' text'C++ and' slash'/' text'or'"},
        {"a slash inside brackets", {"(/ˈiːt/)", kPieces | Round}, "('(' slashed'/ˈiːt/' )')'"},
        {"a slash never closed", {"a /b", kPieces}, "text'a ' slash'/' text'b'"},
        {"JMdict's tags", {"[news1] 猫 [nf03]", kPieces}, "tag'[news1]' text' 猫 ' tag'[nf03]'"},
        {"a bracket that is no tag", {"[archit.] x", kPieces}, "['[' text'archit.' ]']' text' x'"},
        {"tags not asked for", {"[news1] /x/", Slashed}, "text'[news1] ' slashed'/x/'"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        EXPECT_EQ(Tokens<CNotationPieces>(test.input), test.expected);
    }
    // The input includes its slashes. Capitals, a closing dot or a digit mark an abbreviation, but
    // a doubled slash at either end rules it out: "/EFTA/" passes and "/EFTA//" does not.
    const TableCase<const char*, bool> abbreviations[] = {
        {"capitals", "/EFTA/", true},     {"a closing dot", "/Pfd./", true},     {"a digit", "/b4/", true},
        {"IPA letters", "/haʊs/", false}, {"double slashes", "//EFTA//", false}, {"cut short", "/EFTA//", false},
    };
    for (const auto& test : abbreviations) {
        SCOPED_TRACE(test.label);
        EXPECT_EQ(IsAbbreviationPiece(test.input), test.expected);
    }
}

TEST(NotationTokens, ACallerSkipsAPieceItTookWhole)
{
    const std::string_view text = "a /haʊs/ b";
    CNotationTokens tokens(text, Slash);
    CNotationToken token;
    // The first token is "a " with its blank, since only slashes are asked for; the second is the
    // opening slash at offset 2.
    ASSERT_TRUE(tokens.Next(token));
    ASSERT_TRUE(tokens.Next(token));
    ASSERT_EQ(token.kind, CTokenKind::Slash);
    // Offsets count bytes, and "ʊ" takes two. The search starts at 3, just past the opening slash,
    // finds the closing one at 8, and reading goes on at 9. Searching from |token.at| would find
    // the opening slash again.
    tokens.SkipTo(text.find('/', token.End()) + 1);
    ASSERT_TRUE(tokens.Next(token));
    EXPECT_EQ(token.kind, CTokenKind::Text);
    EXPECT_EQ(token.text, " b");
    EXPECT_FALSE(tokens.Next(token));
}

TEST(NotationTokens, TheNextTokenOfAKindIsFoundAfterEachPosition)
{
    // Offsets the rows rely on: "<" at 0 and 3, ">" at 5 and 8, "/" at 10 and 12, "[" at 14; the
    // text is 16 bytes long.
    const std::string_view text = "<a <b> c> /x/ [d";
    // One question and its answer: the first token of the kind that starts after |from|. A token
    // at |from| itself does not count, so asking from the closer at 5 gives 8.
    struct Row
    {
        CTokenKind kind;
        CBracket bracket;
        std::size_t from;
        std::size_t found;
    };
    const std::size_t none = std::string_view::npos;
    // Holds several rows because they are put to one CNextToken in turn, so an answer can be
    // affected by the questions before it.
    struct Case
    {
        const char* label;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {"angles, the first closer for both openers, then the next",
         {{CTokenKind::Close, CBracket::Angle, 0, 5},
          {CTokenKind::Close, CBracket::Angle, 3, 5},
          {CTokenKind::Close, CBracket::Angle, 5, 8},
          {CTokenKind::Close, CBracket::Angle, 8, none},
          {CTokenKind::Close, CBracket::Angle, 12, none}}},
        {"slashes", {{CTokenKind::Slash, CBracket::Round, 0, 10}, {CTokenKind::Slash, CBracket::Round, 10, 12}}},
        {"a bracket never closed", {{CTokenKind::Close, CBracket::Square, 14, none}}},
        {"a text that ends at the bracket's opener", {{CTokenKind::Close, CBracket::Square, 15, none}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        // Kind and bracket come from the first row alone, so the rows of a case must agree on them
        // and the list must not be empty. Within each case the positions only go up; asking
        // backwards is not covered.
        CNextToken next(text, test.rows.front().kind, test.rows.front().bracket);
        for (const Row& row : test.rows)
            EXPECT_EQ(next.After(row.from), row.found) << "after " << row.from;
    }
}

} // namespace
