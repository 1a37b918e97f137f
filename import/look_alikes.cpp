/*
 * Rewrites a text byte by byte, but only from the first byte that a lookup table marks as special;
 * a text without one is not copied, only trimmed. Working on bytes is sound for UTF-8, since the
 * marked ones are ASCII and never occur inside a longer character. Trimming comes last, so spaces
 * made from line breaks at the ends go too.
 */
#include "look_alikes.h"

#include <algorithm>

namespace {

const char* const kColonLookAlike = "\xE2\x88\xB6"; // U+2236 RATIO
const char* const kBarLookAlike = "\xC2\xA6";       // U+00A6 BROKEN BAR

// For each byte, whether ReplaceLookAlikes has work with it where |colon|
// or |bar| is the character replaced.
struct CSpecialBytes
{
    bool colon[256] = {};
    bool bar[256] = {};
    CSpecialBytes()
    {
        for (const unsigned char c : {'\0', '\n', '\v', '\f', '\r'})
            colon[c] = bar[c] = true;
        colon[static_cast<unsigned char>(':')] = true;
        bar[static_cast<unsigned char>('|')] = true;
    }
};
const CSpecialBytes kSpecialBytes;

} // namespace

void ReplaceLookAlikes(std::string& text, char replaced, CImportStats& stats, std::string& scratch)
{
    // Only one of the two signs is marked for a call: with ':' a bar stays as it is, and with '|'
    // a colon does.
    const bool* special = replaced == ':' ? kSpecialBytes.colon : kSpecialBytes.bar;
    const auto first = std::find_if(text.begin(), text.end(),
                                    [special](char c) { return special[static_cast<unsigned char>(c)]; });
    if (first != text.end()) {
        std::string& out = scratch;
        out.assign(text.begin(), first);
        for (std::size_t i = static_cast<std::size_t>(first - text.begin()); i < text.size(); ++i) {
            const char c = text[i];
            if (!special[static_cast<unsigned char>(c)]) {
                out += c;
            } else if (c == '\0') {
                stats.Count(CChange::NulBytesDropped);
            } else if (c == ':') {
                out += kColonLookAlike;
                stats.Count(CChange::ColonsReplaced);
            } else if (c == '|') {
                out += kBarLookAlike;
                stats.Count(CChange::BarsReplaced);
            } else {
                // A CR LF pair is one line break: one space, one count.
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
                out += ' ';
                stats.Count(CChange::LineBreaksReplaced);
            }
        }
        // The swap hands the old buffer to |scratch|, so its capacity can serve a later call.
        text.swap(out);
    }
    if (text.empty() || (text.front() != ' ' && text.back() != ' '))
        return;
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, start);
}
