/*
 * Compares, packs and hashes words through one table that folds A to Z, so all three agree on
 * which words are equal. The table is computed at compile time and never changes, so these
 * functions share no mutable state.
 */
#include "word_order.h"

namespace {

struct FoldTable
{
    unsigned char folded[256];
    constexpr FoldTable() : folded()
    {
        for (int byte = 0; byte < 256; ++byte)
            folded[byte] = static_cast<unsigned char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
    }
};

constexpr FoldTable kFold;

} // namespace

int CompareWords(const char* left, const char* right)
{
    const unsigned char* a = reinterpret_cast<const unsigned char*>(left);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(right);
    for (;; ++a, ++b) {
        const int difference = kFold.folded[*a] - kFold.folded[*b];
        // Testing one side for the end is enough: only byte 0 folds to 0, so with no difference
        // both words end here.
        if (difference != 0 || *a == 0)
            return difference;
    }
}

std::uint64_t FoldedPrefix(const char* word)
{
    std::uint64_t prefix = 0;
    int shift = 56;
    for (const unsigned char* byte = reinterpret_cast<const unsigned char*>(word); *byte && shift >= 0; ++byte) {
        // "Ab" gives 0x6162000000000000: 0x61 goes in at shift 56, 0x62 at shift 48.
        prefix |= static_cast<std::uint64_t>(kFold.folded[*byte]) << shift;
        shift -= 8;
    }
    return prefix;
}

std::uint64_t HashWord(const char* word, std::size_t* length)
{
    // FNV-1a over the folded bytes.
    std::uint64_t hash = 14695981039346656037ull;
    const unsigned char* byte = reinterpret_cast<const unsigned char*>(word);
    for (; *byte; ++byte) {
        hash ^= kFold.folded[*byte];
        hash *= 1099511628211ull;
    }
    *length = static_cast<std::size_t>(byte - reinterpret_cast<const unsigned char*>(word));
    return hash;
}
