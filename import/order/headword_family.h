#pragma once

#include "store/direction_store.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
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
    // the case of A to Z. |translation| is kept until the next Reset: it
    // must be a text of the store's.
    std::size_t Evidence(std::string_view translation);

private:
    void Read();
    // Fills m_prefixHashes.
    void Hash();

    const CDirectionStore::CRecords* m_records = nullptr;
    std::size_t m_first = 0;
    std::size_t m_end = 0;
    bool m_read = false;
    std::vector<std::string_view> m_lines;
    // The places where a word starts, line after line; m_firstStart[i]
    // is where line i's begin.
    std::vector<std::size_t> m_starts;
    std::vector<std::size_t> m_firstStart;
    // The bytes of all the lines.
    std::size_t m_bytes = 0;
    // A hash of each prefix of each line, folded, line after line, each
    // from its empty prefix on, made once a translation would take too
    // long to compare byte by byte: it is then compared only where the
    // text there hashes alike, so that a line where every byte may start
    // a word (a run of digits) costs a step a byte, not a comparison.
    std::vector<std::uint64_t> m_prefixHashes;
    bool m_hashed = false;
    // How many translations were asked for this headword, and the evidence
    // kept for them; the texts are in the store's blocks, which outlive
    // this.
    std::size_t m_asks = 0;
    std::unordered_map<std::string_view, std::size_t> m_asked;
};
