#pragma once

#include "store/direction_store.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// Headwords that differ from another only in the case of letters beyond A
// to Z ("Übel" and "übel", "Ήλιος" and "ήλιος", "İstanbul" and
// "istanbul"; case_fold.h). The word order folds only A to Z, so "House"
// and "house" are one headword under the small spelling but these lie
// apart; they are written as one too, under the spelling in small letters,
// its own entries first, as "essen" goes before "Essen". The spelling with
// capitals may come before the small one in the word order or after it (a
// Greek capital with a breathing has the higher code point), so all are
// found before the first is written.
class CCaseVariants
{
public:
    // |records| are sorted and outlive this.
    explicit CCaseVariants(const CDirectionStore::CRecords& records);

    // Whether the headword whose records start at |first| (its first
    // record) is to be written with a spelling in small letters that is
    // another headword.
    bool Defer(std::size_t first) const;

    // The first records of the headwords deferred to the one whose records
    // start at |first|, in order, into |variants| (empty for none).
    void TakeVariants(std::size_t first, std::vector<std::size_t>& variants);

private:
    // Deferred headwords by the first record of their small spelling.
    std::map<std::size_t, std::vector<std::size_t>> m_pending;
    std::unordered_set<std::size_t> m_deferred;
};
