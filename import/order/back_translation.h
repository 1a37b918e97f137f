#pragma once

#include "store/direction_store.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// What the other direction of a pair says of a translation, where that
// direction is a source of its own: an entry whose word the other direction
// translates back to the headword is more likely the headword's main sense
// than one whose word it does not. English–Czech files "water" under vodní
// (the form compounds take) before voda; Czech–English translates voda as
// "water" and has no vodní at all.
class CBackTranslation
{
public:
    // |other| is sorted and is not changed while this is asked; nullptr
    // where there is no independent other direction.
    explicit CBackTranslation(const CDirectionStore* other) : m_other(other) {}

    // Whether a translation line the other direction files under
    // |translation| holds |headword| as a word of its own (without regard
    // to the case of A to Z). The main senses come first: only the first
    // lines of the other direction's entries, 16 KiB of them at most, are
    // read, so that a word many headwords translate to costs each of them
    // little. |translation| is kept while |headword| is the one asked: it
    // must be a text of the store's.
    bool LeadsBack(std::string_view translation, std::string_view headword);

private:
    // Whether the headword stands in |text| with no letter just before or
    // after it, looking at its first |reach| bytes (and those a match that
    // starts there takes).
    bool HoldsHeadword(std::string_view text, std::size_t reach);
    // The same by Knuth, Morris and Pratt's search, for texts where
    // comparing at each place would take long.
    bool SearchHeadword(std::string_view text, std::size_t reach);

    const CDirectionStore* m_other;
    std::string m_word;
    // The headword asked for, folded, with the table of its own repeats by
    // which it is looked for in a line in one pass (made when first needed).
    std::string m_headword;
    std::vector<std::size_t> m_repeats;
    // How many translations it asked for, and the answers kept.
    std::size_t m_asks = 0;
    std::unordered_map<std::string_view, bool> m_asked;
};
