#pragma once

#include "store/direction_store.h"

#include <string>
#include <string_view>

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
    // to the case of A to Z).
    bool LeadsBack(std::string_view translation, std::string_view headword);

private:
    const CDirectionStore* m_other;
    std::string m_word;
};
