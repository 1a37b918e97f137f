#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The notation the sources write around their words, as tokens, for every
// reader and normaliser of it:
//
//   Haus <neut> [archit.] /haʊs/     text, angle and square groups, slashes
//   {vt} (sich) etw. mieten; pachten  braces, parentheses, a semicolon
//   12. a sense                       a sense number that opens a text
//
// A character-class table says which bytes are notation; a caller names the
// classes it tells apart, and every other byte, UTF-8 included, is text. A
// run of text, of blanks or of digits is one token; each bracket, slash,
// comma, semicolon and backslash is one. Tokens are views into the text
// they come from, with their offset in it: nothing is copied, and a text
// that stops inside a bracket or never closes one is tokenized all the
// same, since pairing brackets is the reader's rule, not the tokenizer's
// (bracket_groups.h has the rules the readers share). Pronunciations in
// slashes and JMdict's tags are pieces read on top of these tokens
// (CNotationPieces, key_notation.h).

enum class CTokenKind : unsigned char
{
    Text,
    // A run of spaces (a tab is text).
    Blank,
    Open,
    Close,
    Slash,
    Comma,
    Semicolon,
    // A run of digits.
    Number,
    // gcide's marks of hyphenation and pronunciation, "\pic"tur*ize\" (one
    // token each).
    Backslash,
    // Digits and a full stop or closing parenthesis at the very start of
    // the text, followed by a blank or the end: "12." of "12. a sense",
    // "3)" of "3) x", "4." alone. The blank is the next token.
    SenseNumber,
    // A pronunciation or abbreviation in slashes, "/haʊs/", "//ɡɹoʊ//",
    // and a JMdict frequency tag, "[news1]": pieces that CNotationPieces
    // (key_notation.h) takes whole.
    Slashed,
    Tag,
};

enum class CBracket : unsigned char
{
    Round,  // ( )
    Square, // [ ]
    Brace,  // { }
    Angle,  // < >
};

// The classes of bytes a caller tells apart, to be or-ed together.
using CTokenClasses = std::uint16_t;
namespace TokenClass {
inline constexpr CTokenClasses Round = 1 << 0;
inline constexpr CTokenClasses Square = 1 << 1;
inline constexpr CTokenClasses Brace = 1 << 2;
inline constexpr CTokenClasses Angle = 1 << 3;
inline constexpr CTokenClasses Slash = 1 << 4;
inline constexpr CTokenClasses Blank = 1 << 5;
inline constexpr CTokenClasses Comma = 1 << 6;
inline constexpr CTokenClasses Semicolon = 1 << 7;
inline constexpr CTokenClasses Digit = 1 << 8;
// Digits that open the text and end in "." or ")" before a blank or the
// end are a SenseNumber token; other digits are text unless Digit is
// named too.
inline constexpr CTokenClasses SenseNumber = 1 << 9;
inline constexpr CTokenClasses Backslash = 1 << 10;
// Pieces for CNotationPieces; the tokenizer itself leaves them to it.
inline constexpr CTokenClasses Slashed = 1 << 11;
inline constexpr CTokenClasses Tag = 1 << 12;
inline constexpr CTokenClasses Brackets = Round | Square | Brace | Angle;
} // namespace TokenClass

// The class of bytes that makes tokens of |kind| (of |bracket|, for
// brackets).
constexpr CTokenClasses TokenClassOf(CTokenKind kind, CBracket bracket = CBracket::Round)
{
    switch (kind) {
    case CTokenKind::Open:
    case CTokenKind::Close:
        return bracket == CBracket::Round    ? TokenClass::Round
               : bracket == CBracket::Square ? TokenClass::Square
               : bracket == CBracket::Brace  ? TokenClass::Brace
                                             : TokenClass::Angle;
    case CTokenKind::Slash:
        return TokenClass::Slash;
    case CTokenKind::Blank:
        return TokenClass::Blank;
    case CTokenKind::Comma:
        return TokenClass::Comma;
    case CTokenKind::Semicolon:
        return TokenClass::Semicolon;
    case CTokenKind::Number:
        return TokenClass::Digit;
    case CTokenKind::SenseNumber:
        return TokenClass::SenseNumber;
    case CTokenKind::Backslash:
        return TokenClass::Backslash;
    case CTokenKind::Slashed:
        return TokenClass::Slashed;
    case CTokenKind::Tag:
        return TokenClass::Tag;
    case CTokenKind::Text:
        break;
    }
    return 0;
}

struct CNotationToken
{
    CTokenKind kind = CTokenKind::Text;
    // The kind of an Open or Close token's bracket.
    CBracket bracket = CBracket::Round;
    // Where the token starts in the text.
    std::size_t at = 0;
    std::string_view text;

    std::size_t End() const { return at + text.size(); }
    bool Opens(CBracket kind) const { return this->kind == CTokenKind::Open && bracket == kind; }
    bool Closes(CBracket kind) const { return this->kind == CTokenKind::Close && bracket == kind; }
};

namespace notation_detail {

struct CByteClass
{
    CTokenClasses classes = 0;
    CTokenKind kind = CTokenKind::Text;
    CBracket bracket = CBracket::Round;
};

constexpr std::array<CByteClass, 256> MakeByteClasses()
{
    std::array<CByteClass, 256> table{};
    const auto set = [&](char c, CTokenClasses classes, CTokenKind kind, CBracket bracket = CBracket::Round) {
        table[static_cast<unsigned char>(c)] = {classes, kind, bracket};
    };
    set('(', TokenClass::Round, CTokenKind::Open, CBracket::Round);
    set(')', TokenClass::Round, CTokenKind::Close, CBracket::Round);
    set('[', TokenClass::Square, CTokenKind::Open, CBracket::Square);
    set(']', TokenClass::Square, CTokenKind::Close, CBracket::Square);
    set('{', TokenClass::Brace, CTokenKind::Open, CBracket::Brace);
    set('}', TokenClass::Brace, CTokenKind::Close, CBracket::Brace);
    set('<', TokenClass::Angle, CTokenKind::Open, CBracket::Angle);
    set('>', TokenClass::Angle, CTokenKind::Close, CBracket::Angle);
    set('/', TokenClass::Slash, CTokenKind::Slash);
    set(' ', TokenClass::Blank, CTokenKind::Blank);
    set(',', TokenClass::Comma, CTokenKind::Comma);
    set(';', TokenClass::Semicolon, CTokenKind::Semicolon);
    set('\\', TokenClass::Backslash, CTokenKind::Backslash);
    for (char c = '0'; c <= '9'; ++c)
        set(c, TokenClass::Digit, CTokenKind::Number);
    return table;
}

inline constexpr std::array<CByteClass, 256> kByteClasses = MakeByteClasses();

} // namespace notation_detail

// The tokens of one text, one at a time.
class CNotationTokens
{
public:
    CNotationTokens(std::string_view text, CTokenClasses classes) : m_text(text), m_classes(classes) {}

    // The next token into |token|; false at the end of the text.
    bool Next(CNotationToken& token)
    {
        if (m_at >= m_text.size())
            return false;
        const std::size_t start = m_at;
        const notation_detail::CByteClass& first = ClassAt(start);
        token.at = start;
        token.bracket = first.bracket;
        if (start == 0 && (m_classes & TokenClass::SenseNumber) && first.kind == CTokenKind::Number) {
            if (const std::size_t length = SenseNumberAtStart()) {
                token.kind = CTokenKind::SenseNumber;
                return Take(token, length);
            }
        }
        if (!(first.classes & m_classes)) {
            std::size_t end = start + 1;
            while (end < m_text.size() && !(ClassAt(end).classes & m_classes))
                ++end;
            token.kind = CTokenKind::Text;
            return Take(token, end - start);
        }
        token.kind = first.kind;
        std::size_t end = start + 1;
        if (first.kind == CTokenKind::Blank || first.kind == CTokenKind::Number)
            while (end < m_text.size() && ClassAt(end).kind == first.kind)
                ++end;
        return Take(token, end - start);
    }

    // Where the next token starts.
    std::size_t At() const { return m_at; }

    // Goes on at |at|, past a piece the caller took whole.
    void SkipTo(std::size_t at) { m_at = at; }

private:
    const notation_detail::CByteClass& ClassAt(std::size_t at) const
    {
        return notation_detail::kByteClasses[static_cast<unsigned char>(m_text[at])];
    }

    bool Take(CNotationToken& token, std::size_t length)
    {
        token.text = m_text.substr(m_at, length);
        m_at += length;
        return true;
    }

    // The length of the digits and mark of a sense number at the start, or 0.
    std::size_t SenseNumberAtStart() const;

    std::string_view m_text;
    CTokenClasses m_classes;
    std::size_t m_at = 0;
};

// The byte of a token of |kind| that is always one byte (a bracket of
// |bracket|, a slash, comma, semicolon or backslash); 0 for the others.
constexpr char TokenByte(CTokenKind kind, CBracket bracket = CBracket::Round)
{
    switch (kind) {
    case CTokenKind::Open:
        return "([{<"[static_cast<int>(bracket)];
    case CTokenKind::Close:
        return ")]}>"[static_cast<int>(bracket)];
    case CTokenKind::Slash:
        return '/';
    case CTokenKind::Comma:
        return ',';
    case CTokenKind::Semicolon:
        return ';';
    case CTokenKind::Backslash:
        return '\\';
    default:
        return 0;
    }
}

// The next closing bracket of one kind, or the next slash, after a
// position of a text, for parsers that look for the end of each piece
// they meet: a text full of opening brackets without a closing one is
// read once, not once for each of them. Such a token is one byte, which
// memchr finds faster than the tokenizer's loop.
class CNextToken
{
public:
    // Finds tokens of |kind|, of |bracket| for brackets; |kind| is one of
    // those TokenByte knows.
    CNextToken(std::string_view text, CTokenKind kind, CBracket bracket = CBracket::Round)
        : m_text(text), m_byte(TokenByte(kind, bracket))
    {
    }

    // Where the first such token after |from| starts, or npos, for
    // positions |from| that only grow.
    std::size_t After(std::size_t from)
    {
        if (m_found != std::string_view::npos && m_found > from)
            return m_found;
        if (m_noneAfter <= from)
            return std::string_view::npos;
        m_found = m_text.find(m_byte, from + 1);
        if (m_found == std::string_view::npos)
            m_noneAfter = from;
        return m_found;
    }

private:
    std::string_view m_text;
    char m_byte;
    std::size_t m_found = std::string_view::npos;
    std::size_t m_noneAfter = std::string_view::npos;
};
