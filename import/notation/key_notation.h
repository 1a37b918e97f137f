#pragma once

#include "notation_tokens.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What a headword line may carry besides the word a person types, in any
// source's notation:
//
//   //ɡɹoʊ// //ɡɹəʊ//            pronunciations in double slashes (WikDict)
//   /a ,bruʧaˈpelo//            one cut short by its converter
//   /[ˈɡɹoʊ̯]/                    a phonetic one
//   /ˈiːt/, /ˌaktuˈ<sup>w</sup>alnɨ/   single slashes, HTML inside
//   /EFTA/, /Pfd./, /b4/         an abbreviation, not a pronunciation
//   [ichi1] [news1] [nf03]       JMdict's frequency tags
//
// A slash starts one of these only at the start or after a blank or an
// opening parenthesis, so "C/C++", "and/or", "km/h" and "/dev/null" stay.

// Finds the pronunciations and abbreviations in slashes of one text. Each
// search goes on from the last one's, so that a text full of slashes is
// searched once, not once from each of them.
class CSlashedFinder
{
public:
    explicit CSlashedFinder(std::string_view text) : m_text(text), m_slashes(text, CTokenKind::Slash) {}

    // Where the pronunciation or abbreviation that starts at |text[at]|
    // ends (after its last slash), or npos when none starts there, for
    // positions |at| that only grow. A single-slash form must end before a
    // blank, comma, semicolon, closing parenthesis or the end, with no
    // blank just inside either slash; slashes of HTML end tags inside do
    // not end it.
    std::size_t EndAt(std::size_t at);

private:
    std::string_view m_text;
    CNextToken m_slashes;
    // The first "//" from where it was looked for last.
    std::size_t m_pair = 0;
    bool m_pairSearched = false;
};

// The tokens of a text (notation_tokens.h) with two pieces taken whole
// where the classes name them: a pronunciation or abbreviation in slashes
// (TokenClass::Slashed, a Slashed token) and a JMdict frequency tag
// (TokenClass::Tag, a Tag token). A slash or "[" that starts neither is a
// token as the tokenizer gives it.
class CNotationPieces
{
public:
    CNotationPieces(std::string_view text, CTokenClasses classes)
        : m_text(text), m_tokens(text, TokenClasses(classes)), m_slashed(text),
          m_slashes(classes & TokenClass::Slashed), m_tags(classes & TokenClass::Tag)
    {
    }

    // The next token or piece into |token|; false at the end.
    bool Next(CNotationToken& token)
    {
        if (!m_tokens.Next(token))
            return false;
        if ((m_tags && token.Opens(CBracket::Square)) || (m_slashes && token.kind == CTokenKind::Slash))
            TakePiece(token);
        return true;
    }

    // Goes on at |at|, past a piece the caller took whole; |at| only grows.
    void SkipTo(std::size_t at) { m_tokens.SkipTo(at); }

private:
    // The tokenizer's classes for |classes|: slashes for the pieces in
    // slashes, square brackets for the tags.
    static CTokenClasses TokenClasses(CTokenClasses classes)
    {
        using namespace TokenClass;
        return static_cast<CTokenClasses>((classes & ~(Slashed | Tag)) | (classes & Slashed ? Slash : 0) |
                                          (classes & Tag ? Square : 0));
    }

    // Makes |token|, a "[" or slash, the piece it starts, if it starts one.
    void TakePiece(CNotationToken& token);

    std::string_view m_text;
    CNotationTokens m_tokens;
    CSlashedFinder m_slashed;
    bool m_slashes;
    bool m_tags;
};

// Whether a Slashed piece ("/EFTA/") is an abbreviation rather than a
// pronunciation: single slashes around a text IsAbbreviation takes.
bool IsAbbreviationPiece(std::string_view piece);

// The text of a Slashed piece inside its first and last slash.
inline std::string_view SlashedInside(std::string_view piece)
{
    return piece.substr(1, piece.size() - 2);
}

// Whether a slashed text (|inside|, without its slashes) is an
// abbreviation rather than a pronunciation: no IPA letter, and a capital,
// a digit, a closing dot or no letter at all ("EFTA", "Pfd.", "b4", "§").
bool IsAbbreviation(std::string_view inside);

// The length of a JMdict frequency tag at |text[at]| ("[news1]", "[nf03]"),
// or 0.
std::size_t PriorityTagLength(std::string_view text, std::size_t at);

// The length of an empty pair of parentheses that opens |text|, with the
// blanks after it, where more follows ("()  (word containing irregular
// kana usage) しょゆ", as JMdict writes a form whose tags are empty); else 0.
std::size_t EmptyLabelLength(std::string_view text);

// What CleanKeyText did.
struct CKeyCleaning
{
    std::size_t pronunciations = 0;
    std::size_t tags = 0;
    // The labels that stood before the word, in order.
    std::vector<std::string> labels;
    // The abbreviations found.
    std::vector<std::string> abbreviations;
};

// Takes out of |key| the labels and frequency tags before the word, in any
// order, and empty parentheses among them (the labels handed back in
// |done|, to become notes), then every
// pronunciation and frequency tag, and every abbreviation in slashes
// (handed back in |done| to become a headword of its own), then closes up
// the blanks left: runs made one, none before a closing parenthesis, "()"
// left empty dropped, none at either end.
void CleanKeyText(std::string& key, CKeyCleaning& done);

// Closes up the blanks in |text| as CleanKeyText does.
void CloseUpBlanks(std::string& text);
