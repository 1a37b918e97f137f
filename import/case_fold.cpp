#include "case_fold.h"

#include "text_encoding.h"

#include <algorithm>
#include <array>
#include <iterator>

// Which spelling is a headword in small letters. Unicode's default full
// case folding is the measure of what differs only in case, with these
// choices, each because the spelling merged into must be one people write
// and one spelling in small letters must stay one word:
// - A capital becomes its small letter. Full folding agrees for all but a
//   few: Turkish İ (U+0130) folds to i with a combining dot above, but the
//   dot is the i's own, and "İstanbul" in small letters is "istanbul",
//   never "i̇stanbul"; ẞ folds to "ss" and the Greek capitals with
//   prosgegrammeni to two letters, where the small letters are ß and ᾳ.
// - Small letters stay as they are, though full folding makes ß "ss" and ς
//   σ: "Maße" and "Masse", or "Straße" and "STRASSE", are two words, not
//   one in two cases.
// - A capital sigma that ends a word is the final sigma ς.
// Dotless ı has no capital of its own in this default (I folds to i
// everywhere), so "IRMAK" is not merged with "ırmak".

namespace {

struct CSmallLetter
{
    char32_t capital;
    char32_t small;
};

#include "small_letters.inc"

// Whether the byte |c| starts no letter: a blank, a sign or a digit in
// ASCII. Every other character is taken for a letter, which is all a
// sigma's place in its word needs.
bool EndsWord(char c)
{
    return static_cast<unsigned char>(c) < 0x80 && !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
}

} // namespace

char32_t LowerCase(char32_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
    const auto found = std::lower_bound(std::begin(kSmallLetters), std::end(kSmallLetters), c,
                                        [](const CSmallLetter& letter, char32_t key) { return letter.capital < key; });
    return found != std::end(kSmallLetters) && found->capital == c ? found->small : c;
}

bool MayHoldCapital(std::string_view word)
{
    // For each first byte: 0 when no capital starts with it, 1 when one of
    // two bytes may (the second tells), 2 when one longer may.
    static const auto kLeads = [] {
        std::array<unsigned char, 256> leads{};
        for (unsigned code = 0x80; code < 0x800; ++code)
            if ((kTwoByteCapitals[(code - 0x80) / 8] >> ((code - 0x80) % 8) & 1) != 0)
                leads[0xC0 | (code >> 6)] = 1;
        for (const unsigned char lead : kLongCapitalLeads)
            leads[lead] = 2;
        return leads;
    }();
    for (std::size_t i = 0; i + 1 < word.size(); ++i) {
        const auto lead = static_cast<unsigned char>(word[i]);
        if (kLeads[lead] == 0)
            continue;
        if (kLeads[lead] == 2)
            return true;
        const auto next = static_cast<unsigned char>(word[i + 1]);
        const unsigned code = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
        if ((next & 0xC0) == 0x80 && (kTwoByteCapitals[(code - 0x80) / 8] >> ((code - 0x80) % 8) & 1) != 0)
            return true;
    }
    return false;
}

bool FoldCase(std::string_view word, std::string& out)
{
    out.clear();
    bool capital = false;
    std::size_t at = 0;
    while (at < word.size()) {
        const auto byte = static_cast<unsigned char>(word[at]);
        if (byte < 0x80) {
            out += static_cast<char>(LowerCase(byte));
            ++at;
            continue;
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(word.data()) + at;
        const CUtf8Sequence sequence = MeasureUtf8Sequence(bytes, word.size() - at);
        if (sequence.length < 2 || sequence.fitting != sequence.length) {
            out += word[at++];
            continue;
        }
        char32_t c = bytes[0] & (0x7F >> sequence.length);
        for (std::size_t i = 1; i < sequence.length; ++i)
            c = (c << 6) | (bytes[i] & 0x3F);
        const bool afterLetter = at > 0 && !EndsWord(word[at - 1]);
        at += sequence.length;
        char32_t lower = LowerCase(c);
        // A capital sigma after a letter and before none is a final sigma.
        if (c == 0x3A3 && afterLetter && (at == word.size() || EndsWord(word[at])))
            lower = 0x3C2;
        capital = capital || lower != c;
        AppendUtf8(out, lower);
    }
    return capital;
}

std::string LooseKey(std::string_view text)
{
    std::string key;
    key.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
                key += static_cast<char>(LowerCase(c));
            continue;
        }
        // Latin-1's capitals, U+00C0 to U+00DE, as their small letters.
        if (c == 0xC3 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            key += static_cast<char>(c);
            key += static_cast<char>(next >= 0x80 && next <= 0xBF ? 0x80 | (LowerCase(0xC0 + (next - 0x80)) - 0xC0)
                                                                  : next);
            ++i;
            continue;
        }
        key += static_cast<char>(c);
    }
    return key;
}
