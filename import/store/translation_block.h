#pragma once

// How the store keeps texts: blocks of lines, each text with its length
// before it. A block holds the cleaned lines of one entry, in order; several
// headwords (an entry's other keys, an inverted direction's words) may share
// one.
//
//   per line:   kind       1 byte: kTranslationLine or kOtherLine
//               length     of the line, 7 bits a byte, low first
//               line       then a NUL
//               words      translation lines only: their count, then per
//                          word its length, text, a NUL, and the length and
//                          text of its lead (the label an inverted line
//                          carries)
//   at the end: 0          1 byte
//
// Texts are read by their lengths. The NUL after each line and word is
// there for the word order, which compares zero-terminated words: a word
// may become a headword of the inverse direction without being copied, and
// no text holds a NUL of its own (the clean stage drops them). A headword
// is kept as a block of one line, so that it can stand for a block when the
// inverse files it as a translation.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr char kTranslationLine = 1;
inline constexpr char kOtherLine = 2;

// One line of a block.
struct CBlockItem
{
    char kind; // 0 at the end of the block
    std::string_view text;
    // The words of a translation line, to read with ReadBlockWord.
    std::size_t wordCount;
    const char* words;
    const char* next;
};

// One word of a translation line.
struct CBlockWord
{
    std::string_view text;
    std::string_view lead;
    const char* next;
};

// The line at |at|.
CBlockItem ReadBlockItem(const char* at);

// The word at |at|: CBlockItem::words, then each word's |next|.
CBlockWord ReadBlockWord(const char* at);

// Appends a line to a block being built in |out|; a translation line's
// words follow with AppendBlockWord, |wordCount| of them.
void AppendBlockItem(std::string& out, char kind, std::string_view text, std::size_t wordCount = 0);
void AppendBlockWord(std::string& out, std::string_view text, std::string_view lead);

// The block that a headword stored by itself starts, given its text (the
// zero-terminated word the block holds).
const char* BlockOfWord(const char* word);
