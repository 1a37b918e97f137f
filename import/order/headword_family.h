#pragma once

#include "store/direction_store.h"

#include <cstddef>
#include <string_view>
#include <vector>

// The headwords built on one headword ("Hausboot", "Hausfrau" on "Haus"),
// as evidence of which of its senses is the main one: the translation that
// starts a word in more of their lines ("houseboat", "housewife") names the
// sense the family is built on, the one a reader expects first.
class CHeadwordFamily
{
public:
    // The family of the headword of the records [first, end) of |records|:
    // the first lines of the headwords after it that start with it, at
    // most a few dozen. Read on the first question only.
    void Reset(const CDirectionStore::CRecords& records, std::size_t first, std::size_t end);

    // In how many of the family's lines |translation| starts a word
    // ("house" in "houseboat", not "well" in "dwelling"), without regard to
    // the case of A to Z.
    std::size_t Evidence(std::string_view translation);

private:
    void Read();

    const CDirectionStore::CRecords* m_records = nullptr;
    std::size_t m_first = 0;
    std::size_t m_end = 0;
    bool m_read = false;
    std::vector<std::string_view> m_lines;
    // The places where a word starts, line after line; m_firstStart[i]
    // is where line i's begin.
    std::vector<std::size_t> m_starts;
    std::vector<std::size_t> m_firstStart;
};
