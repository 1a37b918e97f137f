#pragma once

#include <cstddef>
#include <cstdint>

// The order of headwords: byte by byte, bytes as unsigned values, with only
// the capitals A to Z folded to a to z. A proper prefix sorts first. Words
// that differ only in the case of ASCII letters are equal.

// Negative, zero or positive as |left| sorts before, equal to or after
// |right|.
int CompareWords(const char* left, const char* right);

// The first eight folded bytes of |word| as one number, the first byte
// highest, zeros after the end. A smaller prefix means a lower word; equal
// prefixes leave the order to CompareWords.
std::uint64_t FoldedPrefix(const char* word);

// A hash of the folded bytes of |word|: equal words hash alike. Also returns
// the word's length through |length|.
std::uint64_t HashWord(const char* word, std::size_t* length);

// True when a word whose FoldedPrefix is |prefix| ends within its first
// eight bytes: the prefix then holds the whole word.
inline bool PrefixHoldsWholeWord(std::uint64_t prefix)
{
    return (prefix & 0xFF) == 0;
}

// CompareWords for two words whose FoldedPrefix is the same |prefix|: those
// eight bytes need no second look.
inline int CompareWordsAfterPrefix(const char* left, const char* right, std::uint64_t prefix)
{
    if (left == right || PrefixHoldsWholeWord(prefix))
        return 0;
    return CompareWords(left + 8, right + 8);
}
