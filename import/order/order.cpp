#include "order.h"

#include <algorithm>
#include <string_view>

namespace {

// The first translation of an entry, or empty when the entry does not open
// with a translation line.
std::string_view FirstTranslation(const char* block)
{
    return ReadBlockHead(block).opening;
}

bool OpensWithPointer(const char* block)
{
    return ReadBlockHead(block).pointsElsewhere;
}

// The end of the records of [first, end) that are entries' own headwords,
// which the store sorts before the keys that only lead to an entry.
std::size_t OwnEnd(const CDirectionStore::CRecords& records, std::size_t first, std::size_t end)
{
    std::size_t own = first;
    while (own < end && RankOf(records[own].order) == kOwnHeadword)
        ++own;
    return own;
}

// Whether the entries of [first, own) open with different translations,
// the only case the evidence could tell them apart.
bool OpenDifferently(const CDirectionStore::CRecords& records, std::size_t first, std::size_t own)
{
    const std::string_view opening = FirstTranslation(records[first].translations);
    for (std::size_t r = first + 1; r < own; ++r)
        if (FirstTranslation(records[r].translations) != opening)
            return true;
    return false;
}

} // namespace

void OrderEntries(const CDirectionStore::CRecords& records, std::size_t first, std::size_t end, CHeadwordFamily& family,
                  CBackTranslation& back, std::vector<std::size_t>& order)
{
    order.clear();
    const std::size_t own = OwnEnd(records, first, end);
    for (std::size_t r = first; r < end; ++r)
        order.push_back(r);
    if (own - first < 2)
        return;

    std::vector<char> pointer(own - first, 0);
    bool any = false;
    for (std::size_t r = first; r < own; ++r) {
        pointer[r - first] = OpensWithPointer(records[r].translations) ? 1 : 0;
        any = any || pointer[r - first] != 0;
    }
    // The family is read only where it could tell entries apart.
    std::vector<std::size_t> evidence(own - first, 0);
    std::vector<char> leadsBack(own - first, 0);
    if (OpenDifferently(records, first, own)) {
        const std::string_view headword(records[first].word);
        for (std::size_t r = first; r < own; ++r) {
            const std::string_view translation = FirstTranslation(records[r].translations);
            evidence[r - first] = family.Evidence(translation);
            leadsBack[r - first] = back.LeadsBack(translation, headword) ? 1 : 0;
            any = any || evidence[r - first] != 0 || leadsBack[r - first] != leadsBack[0];
        }
    }
    if (!any)
        return;
    // An entry that opens by pointing elsewhere goes last; then a spelling in
    // lower case stays before one with a capital (the verb essen before the
    // noun Essen), as the store sorted them.
    const auto capital = [&](std::size_t r) {
        return StartsWithCapital(records[r].order) ? 1 : 0;
    };
    std::stable_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(own - first),
                     [&](std::size_t a, std::size_t b) {
                         if (pointer[a - first] != pointer[b - first])
                             return pointer[b - first] != 0;
                         if (capital(a) != capital(b))
                             return capital(a) < capital(b);
                         if (leadsBack[a - first] != leadsBack[b - first])
                             return leadsBack[a - first] > leadsBack[b - first];
                         return evidence[a - first] > evidence[b - first];
                     });
}

void OrderSenses(const CDirectionStore::CRecord& record, CHeadwordFamily& family, std::vector<CBlockItem>& lines)
{
    lines.clear();
    bool translationsOnly = true;
    for (CBlockItem item = FirstBlockItem(record.translations); item.kind != 0; item = NextBlockItem(item)) {
        lines.push_back(item);
        translationsOnly = translationsOnly && item.kind == kTranslationLine;
    }
    if (lines.size() < 2 || !translationsOnly || !HasUnrankedSenses(record.order))
        return;
    struct CWeight
    {
        std::size_t evidence = 0;
        std::size_t wealth = 0;
    };
    std::vector<CWeight> weights(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        CWeight& weight = weights[i];
        const char* at = lines[i].evidence;
        for (std::size_t w = 0; w < lines[i].evidenceCount; ++w)
            weight.evidence = std::max(weight.evidence, family.Evidence(ReadEvidenceWord(lines[i], at)));
        weight.wealth = lines[i].wealth;
    }
    std::vector<std::size_t> order(lines.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (weights[a].evidence != weights[b].evidence)
            return weights[a].evidence > weights[b].evidence;
        return weights[a].wealth > weights[b].wealth;
    });
    std::vector<CBlockItem> ordered;
    ordered.reserve(lines.size());
    for (const std::size_t i : order)
        ordered.push_back(lines[i]);
    lines.swap(ordered);
}
