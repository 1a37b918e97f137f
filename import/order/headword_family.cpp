#include "headword_family.h"

#include "case_fold.h"
#include "store/translation_block.h"

namespace {

// How many headwords of the family are looked at: enough to tell the main
// sense, few enough that a short headword ("a") costs little.
const std::size_t kFamilyLimit = 64;
// How much of each of their first lines is read.
const std::size_t kLineReach = 256;

bool StartsWithFolded(std::string_view text, std::string_view prefix)
{
    return text.size() > prefix.size() && FoldedAt(text, 0, prefix);
}

} // namespace

void CHeadwordFamily::Reset(const CDirectionStore::CRecords& records, std::size_t first, std::size_t end)
{
    m_records = &records;
    m_first = first;
    m_end = end;
    m_read = false;
}

void CHeadwordFamily::Read()
{
    m_read = true;
    m_lines.clear();
    m_starts.clear();
    m_firstStart.clear();
    const CDirectionStore::CRecords& records = *m_records;
    const std::string_view headword(records[m_first].word);
    for (std::size_t r = m_end; r < records.size() && m_lines.size() < kFamilyLimit; ++r) {
        if (!StartsWithFolded(records[r].word, headword))
            break;
        const CBlockItem item = FirstBlockItem(records[r].translations);
        if (item.kind == 0)
            continue;
        // The start of a line holds its first translations; the rest is
        // no evidence, and a question must cost little whatever the lines.
        const std::string_view line = item.text.substr(0, kLineReach);
        m_lines.push_back(line);
        m_firstStart.push_back(m_starts.size());
        // Where no letter comes just before, a word (or a sign such as the
        // "-" of "-ing") may start.
        for (std::size_t at = 0; at < line.size(); ++at)
            if (at == 0 || !IsLetterByte(line[at - 1]))
                m_starts.push_back(at);
    }
    m_firstStart.push_back(m_starts.size());
}

std::size_t CHeadwordFamily::Evidence(std::string_view translation)
{
    if (!m_read)
        Read();
    if (translation.empty())
        return 0;
    std::size_t lines = 0;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        for (std::size_t s = m_firstStart[i]; s < m_firstStart[i + 1]; ++s) {
            if (FoldedAt(m_lines[i], m_starts[s], translation)) {
                ++lines;
                break;
            }
        }
    }
    return lines;
}
