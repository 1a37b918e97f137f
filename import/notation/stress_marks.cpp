/*
 * Finds combining grave and acute accents by their two UTF-8 bytes, with one test shared by the
 * check and the copy.
 */
#include "stress_marks.h"

namespace {

// U+0300 and U+0301 in UTF-8: 0xCC, then 0x80 or 0x81.
bool IsStressMarkAt(std::string_view word, std::size_t at)
{
    return static_cast<unsigned char>(word[at]) == 0xCC && at + 1 < word.size() &&
           (static_cast<unsigned char>(word[at + 1]) == 0x80 || static_cast<unsigned char>(word[at + 1]) == 0x81);
}

} // namespace

bool HasStressMarks(std::string_view word)
{
    for (std::size_t at = word.find('\xCC'); at != std::string_view::npos; at = word.find('\xCC', at + 1))
        if (IsStressMarkAt(word, at))
            return true;
    return false;
}

void LeaveOutStressMarks(std::string_view word, std::string& out)
{
    // Emptied first, so |word| must not be a view of |out|.
    out.clear();
    for (std::size_t at = 0; at < word.size(); ++at) {
        if (IsStressMarkAt(word, at)) {
            // Steps over the mark's second byte; the loop steps over the first.
            ++at;
            continue;
        }
        out += word[at];
    }
}
