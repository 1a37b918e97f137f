#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// What the ordering of entries and senses (order/order.h) needs to know of
// a line, found once where the line is made and kept beside it in the
// store, so that no later stage takes the line apart again. A translation
// line is its words, ", " between them, then what is said of them:
// "house, building (n) [archit.] (main sense; old)".
struct CLineFacts
{
    // It opens by sending the reader to another word: after its grammar in
    // parentheses, a short "See Sunn." or "Same as motherfucker. [Vulgar
    // slang]" (gcide lists such entries before the one that explains the
    // word).
    bool pointsElsewhere = false;
    // The length of its first translation, up to the first comma or label;
    // 0 where that is a single letter or sign, which says nothing of a
    // sense.
    std::uint32_t openingLength = 0;
    // Its wealth: how many of its words say something of the sense, and
    // how many notes and labels stand after them (the main sense is the one
    // most translated).
    std::uint32_t wealth = 0;
    // Where its words of two bytes or more start and how long they are:
    // each one evidence of the sense in the headword's family.
    struct CWord
    {
        std::uint32_t offset;
        std::uint32_t length;
    };
    std::vector<CWord> words;
};

// The facts of |line| into |facts|.
void FindLineFacts(std::string_view line, CLineFacts& facts);
