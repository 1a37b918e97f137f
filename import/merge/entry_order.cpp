#include "entry_order.h"

#include "translation_block.h"

#include <algorithm>
#include <string_view>

namespace {

// How many headwords of the family are looked at: enough to tell the main
// sense, few enough that a short headword ("a") costs little.
const std::size_t kFamilyLimit = 64;

char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithFolded(std::string_view text, std::string_view prefix)
{
    if (text.size() <= prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (FoldAscii(text[i]) != FoldAscii(prefix[i]))
            return false;
    return true;
}

bool IsLetterByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte >= 0x80;
}

// Whether |part| is at |at| of |text|, without regard to the case of A to
// Z.
bool FoldedAt(std::string_view text, std::size_t at, std::string_view part)
{
    if (at + part.size() > text.size())
        return false;
    for (std::size_t i = 0; i < part.size(); ++i)
        if (FoldAscii(text[at + i]) != FoldAscii(part[i]))
            return false;
    return true;
}

// The places of |text| that no letter comes just before, where a word
// (or a sign such as the "-" of "-ing") may start, into |starts|.
void WordStarts(std::string_view text, std::vector<std::size_t>& starts)
{
    starts.clear();
    for (std::size_t at = 0; at < text.size(); ++at)
        if (at == 0 || !IsLetterByte(text[at - 1]))
            starts.push_back(at);
}

// The first translation of an entry: its first line up to the first comma
// or the first label, or empty when the entry does not open with a
// translation line.
std::string_view FirstTranslation(const char* block)
{
    const CBlockItem item = ReadBlockItem(block);
    if (item.kind != kTranslationLine)
        return {};
    std::string_view text = item.text;
    for (const std::string_view end : {", ", " (", " [", " {", " <"})
        text = text.substr(0, text.find(end));
    // A single letter or sign says nothing of a sense.
    return text.size() < 2 ? std::string_view() : text;
}

// Whether an entry opens by sending the reader to another word: its first
// line, after its labels, is "See Sunn." or "Same as motherfucker.
// [Vulgar slang]" (gcide lists such entries before the one that explains
// the word).
bool OpensWithPointer(const char* block)
{
    const CBlockItem item = ReadBlockItem(block);
    if (item.kind == 0)
        return false;
    std::string_view text = item.text;
    while (text.starts_with("(")) {
        const std::size_t close = text.find(") ");
        if (close == std::string_view::npos)
            return false;
        text.remove_prefix(close + 2);
    }
    const std::size_t kShort = 80;
    return (text.starts_with("See ") || text.starts_with("Same as ")) && text.size() < kShort;
}

} // namespace

void OrderEntries(const std::vector<CDirectionStore::CRecord, CLargeAllocator<CDirectionStore::CRecord>>& records,
                  std::size_t first, std::size_t end, std::vector<std::size_t>& order)
{
    order.clear();
    std::size_t own = first;
    while (own < end && (records[own].order >> 31) == CDirectionStore::kOwnHeadword)
        ++own;
    for (std::size_t r = first; r < end; ++r)
        order.push_back(r);
    if (own - first < 2)
        return;

    std::vector<std::size_t> evidence(own - first, 0);
    std::vector<char> pointer(own - first, 0);
    bool any = false;
    for (std::size_t r = first; r < own; ++r) {
        pointer[r - first] = OpensWithPointer(records[r].translations) ? 1 : 0;
        any = any || pointer[r - first] != 0;
    }

    // The family is read only where it could tell entries apart.
    std::vector<std::string_view> translations(own - first);
    bool differ = false;
    for (std::size_t r = first; r < own; ++r) {
        translations[r - first] = FirstTranslation(records[r].translations);
        differ = differ || translations[r - first] != translations[0];
    }
    if (!differ) {
        if (!any)
            return;
        translations.clear();
    }

    const std::string_view headword(records[first].word);
    std::vector<std::string_view> family;
    for (std::size_t r = end; differ && r < records.size() && family.size() < kFamilyLimit; ++r) {
        const std::string_view word(records[r].word);
        if (!StartsWithFolded(word, headword))
            break;
        const CBlockItem item = ReadBlockItem(records[r].translations);
        if (item.kind != 0)
            family.push_back(item.text);
    }
    // A translation counts where it starts a word of a line ("house" in
    // "houseboat", not "well" in "dwelling"), once a line.
    std::vector<std::size_t> starts;
    for (const std::string_view line : family) {
        WordStarts(line, starts);
        for (std::size_t r = first; r < own; ++r) {
            const std::string_view translation = translations[r - first];
            if (translation.empty())
                continue;
            for (const std::size_t at : starts) {
                if (FoldedAt(line, at, translation)) {
                    ++evidence[r - first];
                    any = true;
                    break;
                }
            }
        }
    }
    if (!any)
        return;
    // An entry that opens by pointing elsewhere goes last; then a spelling in
    // lower case stays before one with a capital (the verb essen before the
    // noun Essen), as the store sorted them.
    const auto capital = [&](std::size_t r) { return (records[r].order >> 30) & 1; };
    std::stable_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(own - first),
                     [&](std::size_t a, std::size_t b) {
                         if (pointer[a - first] != pointer[b - first])
                             return pointer[b - first] != 0;
                         if (capital(a) != capital(b))
                             return capital(a) < capital(b);
                         return evidence[a - first] > evidence[b - first];
                     });
}
