#pragma once

#include <cstddef>
#include <string_view>

// Text compared as the word order compares it: the capitals A to Z as small
// letters, every other byte as it is. The merge stage weighs translations
// against other lines this way.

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
