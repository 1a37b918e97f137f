#include "phrase_words.h"

#include <cstdint>

namespace {

// German puts the verb after its objects, English and Italian before them:
// "an sich" (in itself) is no phrase of the verb "an".
const std::string_view kBeforeTheVerb[] = {"jdm.", "jdn.", "jds.", "etw.", "sich"};
const std::string_view kAfterTheVerb[] = {"sb.", "sth.", "qc.", "qn."};

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::string_view (&list)[N])
{
    for (const std::string_view standIn : list)
        if (word == standIn)
            return true;
    return false;
}

// Whether |word| starts with a letter: A to Z in either case, or a
// character beyond ASCII that is no punctuation or sign ("…", "→", "×").
bool StartsWithLetter(std::string_view word)
{
    const auto c = static_cast<unsigned char>(word[0]);
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (c < 0xC3 || word.size() < 2)
        return false;
    std::uint32_t point = 0;
    std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    if (word.size() < length)
        return false;
    point = c & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i)
        point = (point << 6) | (static_cast<unsigned char>(word[i]) & 0x3F);
    const bool sign = point == 0xD7 || point == 0xF7 || (point >= 0x2000 && point < 0x2C00) ||
                      (point >= 0x3000 && point < 0x3040);
    return !sign;
}

} // namespace

std::string_view WordOfPhrase(std::string_view phrase)
{
    std::string_view found;
    bool standIn = false;
    bool afterSeen = false;
    for (std::size_t at = 0; at < phrase.size();) {
        std::size_t end = phrase.find(' ', at);
        if (end == std::string_view::npos)
            end = phrase.size();
        const std::string_view word = phrase.substr(at, end - at);
        at = end + 1;
        if (word.empty())
            continue;
        const bool before = IsOneOf(word, kBeforeTheVerb);
        if (before || IsOneOf(word, kAfterTheVerb)) {
            if (before && !found.empty())
                return {};
            afterSeen = afterSeen || !before;
            standIn = true;
            continue;
        }
        if (!found.empty() || !StartsWithLetter(word) || afterSeen)
            return {};
        found = word;
    }
    return standIn ? found : std::string_view();
}
