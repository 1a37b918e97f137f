#pragma once

// How the store keeps texts: blocks of lines, each text with its length
// before it. A block holds the cleaned lines of one entry, in order; several
// headwords (an entry's other keys, an inverted direction's words) may share
// one.
//
//   head:       the length of the first line's first translation
//               (line_facts.h) times 4, plus 1 where that line points
//               elsewhere, plus 2 where every line carries the facts below
//               (its entry's senses are to be ordered); 7 bits a byte, low
//               first, as every length and count here
//   per line:   kind       1 byte: kTranslationLine or kOtherLine
//               length     of the line
//               line       then a NUL
//               facts      with kEvidenceKept only: the line's wealth, the
//                          count of its evidence words and each one's
//                          offset and length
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

#include "line_facts.h"

#include <cstddef>
#include <cstdint>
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
    // With evidence kept: the line's wealth and its evidence words, to read
    // with ReadEvidenceWord (else 0 and none).
    std::uint32_t wealth;
    std::size_t evidenceCount;
    const char* evidence;
    bool evidenceKept;
    const char* next;
};

// What a block's head says of its entry.
struct CBlockHead
{
    bool pointsElsewhere;
    // The first line's first translation, or empty.
    std::string_view opening;
};

// One word of a translation line.
struct CBlockWord
{
    std::string_view text;
    std::string_view lead;
    const char* next;
};

// The first line of |block|, and the one after |item|.
CBlockItem FirstBlockItem(const char* block);
CBlockItem NextBlockItem(const CBlockItem& item);

CBlockHead ReadBlockHead(const char* block);

// The word at |at|: CBlockItem::words, then each word's |next|.
CBlockWord ReadBlockWord(const char* at);

// One evidence word of a line at |at|: CBlockItem::evidence, then where
// the last left |at|; a part of the line's text.
std::string_view ReadEvidenceWord(const CBlockItem& item, const char*& at);

// Starts a block in |out| whose first line has |first|'s facts; with
// |evidence| every line carries its own.
void AppendBlockHead(std::string& out, const CLineFacts& first, bool evidence);

// Appends a line to a block being built in |out|, with |facts| where the
// head said so; a translation line's words follow with AppendBlockWord,
// |wordCount| of them.
void AppendBlockItem(std::string& out, char kind, std::string_view text, const CLineFacts* facts,
                     std::size_t wordCount = 0);
void AppendBlockWord(std::string& out, std::string_view text, std::string_view lead);

// The block that a headword stored by itself starts, given its text (the
// zero-terminated word the block holds).
const char* BlockOfWord(const char* word);
