#pragma once

#include "store/direction_store.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Headwords that differ from another only in the case of letters beyond A
// to Z ("Übel" and "übel", "Ήλιος" and "ήλιος"). The word order folds only
// A to Z, so "House" and "house" are one headword under the small spelling
// but these lie far apart; they are written as one too, under the spelling
// in small letters, its own entries first, as "essen" goes before "Essen".
// A capital has the lower code point in each of these scripts, so the
// spelling with capitals always comes first in the word order.
class CCaseVariants
{
public:
    // |records| are sorted and outlive this.
    explicit CCaseVariants(const CDirectionStore::CRecords& records) : m_records(records) {}

    // Whether the headword whose records start at |first| (its first
    // record) is to be written
    // with a spelling in small letters that comes later; it is then kept
    // for TakeVariants.
    bool Defer(std::size_t first);

    // The first records of the headwords deferred to the one whose records
    // start at |first|, in order, into |variants| (empty for none).
    void TakeVariants(std::size_t first, std::vector<std::size_t>& variants);

private:
    const CDirectionStore::CRecords& m_records;
    // Deferred headwords by the first record of their small spelling.
    std::map<std::size_t, std::vector<std::size_t>> m_pending;
    std::string m_folded;
};
