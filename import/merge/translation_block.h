#pragma once

// How the store keeps texts: blocks of translations, each text with its
// length before it. A block holds the cleaned translations of one entry,
// in order; several headwords (an entry's other keys, an inverted
// direction's words) may share one.
//
//   per translation:  kind       1 byte: kInvertible or kNotInvertible
//                     length     of the text, 7 bits a byte, low first
//                     text       then a NUL
//                     length     of the label, likewise
//                     label
//   at the end:       0          1 byte
//
// Texts are read by their lengths. The NUL after each text is there for
// the word order, which compares zero-terminated words: a translation may
// become a headword of the inverse direction without being copied, and no
// text holds a NUL of its own (the clean stage drops them). A headword is
// kept as a block of one translation, so that it can stand for a block
// when the inverse files it as a translation.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr char kInvertible = 1;
inline constexpr char kNotInvertible = 2;

// One translation of a block.
struct CBlockItem
{
    char kind; // 0 at the end of the block
    std::string_view text;
    std::string_view label;
    const char* next;
};

// The translation at |at|.
CBlockItem ReadBlockItem(const char* at);

// Appends a translation to a block being built in |out|.
void AppendBlockItem(std::string& out, char kind, std::string_view text, std::string_view label);

// The block that a headword stored by itself starts, given its text (the
// zero-terminated word the block holds).
const char* BlockOfWord(const char* word);
