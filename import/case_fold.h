#pragma once

#include <string>
#include <string_view>

// The importer's folds of letter case, each for its own question:
//
//   FoldAscii, FoldedAt  the capitals A to Z as small letters, every other
//                        byte as it is: how the word order compares words
//                        (data/word_order.h), and so how ordering weighs a
//                        translation against other lines
//   FoldCase             small letters for every script, as Unicode's
//                        case data gives them (Greek with its final
//                        sigma): which spellings differ only in case
//   LooseKey             dictd's normalised index key: letters A to Z and
//                        digits in small letters, Latin-1's capitals too,
//                        every other ASCII byte dropped
//
// All three take their small letters from one table, LowerCase, as does
// the matching of language names in titles (read/language_names.cpp).

// The small letter of |c| (a capital or title-case letter of any script,
// from a table tools/small_letters.py makes from Unicode's data), or |c|
// where it is none.
char32_t LowerCase(char32_t c);

// Whether |word| may hold a capital beyond A to Z, judged from its bytes,
// so that words in small letters (German "übel", most of a Russian list)
// are rarely decoded.
bool MayHoldCapital(std::string_view word);

inline char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether |c| is part of a word: a letter A to Z in either case, or a byte
// of a character beyond ASCII.
inline bool IsLetterByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte >= 0x80;
}

// Whether |part| is at |at| of |text|, without regard to the case of A to Z.
inline bool FoldedAt(std::string_view text, std::size_t at, std::string_view part)
{
    if (at > text.size() || part.size() > text.size() - at)
        return false;
    for (std::size_t i = 0; i < part.size(); ++i)
        if (FoldAscii(text[at + i]) != FoldAscii(part[i]))
            return false;
    return true;
}

// |word| in small letters by LowerCase, into |out|, a capital sigma that
// ends a word as a final sigma; bytes that are not UTF-8 as they are.
// Returns whether there were capitals other than A to Z, which the word
// order folds itself.
bool FoldCase(std::string_view word, std::string& out);

// A key for comparing a headword with a dictd index key.
std::string LooseKey(std::string_view text);
