/*
 * Looks a translation up as a headword of the other direction and asks whether a line filed there
 * names the original headword. A binary search finds the first record of the word, then the
 * records equal to it are read block by block until a line matches. The records must already be in
 * the order CDirectionStore::Sort gives, or the search can miss the word.
 */
#include "back_translation.h"

#include "translation_block.h"
#include "word_order.h"

#include <algorithm>

namespace {

char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsLetterByte(char c)
{
    // Bytes from 0x80 up belong to UTF-8 characters beyond ASCII and count as letters, so "ber" is
    // not found inside "über".
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte >= 0x80;
}

// Whether |word| stands in |text| with no letter just before or after it.
bool HoldsWord(std::string_view text, std::string_view word)
{
    if (word.empty())
        return false;
    const char first = FoldAscii(word[0]);
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
        if (FoldAscii(text[at]) != first || (at > 0 && IsLetterByte(text[at - 1])))
            continue;
        const std::size_t after = at + word.size();
        // "house" is held by "house (n)" but not by "houseboat", where a letter follows; the
        // search then goes on, as a later place may still fit.
        if (after < text.size() && IsLetterByte(text[after]))
            continue;
        if (std::equal(word.begin(), word.end(), text.begin() + static_cast<std::ptrdiff_t>(at),
                       [](char a, char b) { return FoldAscii(a) == FoldAscii(b); }))
            return true;
    }
    return false;
}

} // namespace

bool CBackTranslation::LeadsBack(std::string_view translation, std::string_view headword)
{
    if (!m_other || translation.empty())
        return false;
    // A copy, since the comparison needs a terminating zero, which a string_view does not promise.
    m_word.assign(translation);
    const std::uint64_t prefix = FoldedPrefix(m_word.c_str());
    const CDirectionStore::CRecords& records = m_other->Records();
    // Sorted by word, then the entries' own headwords in the source's order.
    const auto found = std::lower_bound(records.begin(), records.end(), m_word.c_str(),
                                        [prefix](const CDirectionStore::CRecord& record, const char* word) {
                                            // Prefixes settle the order as plain numbers; the
                                            // words themselves are read only where these tie.
                                            if (record.prefix != prefix)
                                                return record.prefix < prefix;
                                            return CompareWordsAfterPrefix(record.word, word, prefix) < 0;
                                        });
    for (auto record = found; record != records.end() && record->prefix == prefix &&
                              CompareWordsAfterPrefix(record->word, m_word.c_str(), prefix) == 0;
         ++record)
        for (CBlockItem item = ReadBlockItem(record->translations); item.kind != 0; item = ReadBlockItem(item.next))
            if (item.kind == kTranslationLine && HoldsWord(item.text, headword))
                return true;
    return false;
}
