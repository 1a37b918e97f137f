#include "headword_family.h"

#include "case_fold.h"
#include "store/translation_block.h"

#include <random>

namespace {

// How many headwords of the family are looked at: enough to tell the main
// sense, few enough that a short headword ("a") costs little.
const std::size_t kFamilyLimit = 64;
// How much of each of their first lines is read.
const std::size_t kLineReach = 256;
// How many steps a byte of the family's lines a translation may take to be
// compared at each place it may start, before it is compared by hash.
const std::size_t kStepsPerByte = 4;
// How many translations a headword asks for before the answers are kept.
const std::size_t kAsksBeforeKept = 8;

bool StartsWithFolded(std::string_view text, std::string_view prefix)
{
    return text.size() > prefix.size() && FoldedAt(text, 0, prefix);
}

// Polynomial hashes of folded text modulo 2^64, with an odd base drawn at
// start: equal texts hash alike, and lines of 256 bytes are too short for
// the strings known to hash alike under every base (Thue and Morse's need
// thousands), so no input can be made to collide more often than chance.
std::uint64_t DrawBase()
{
    try {
        std::random_device random;
        return ((std::uint64_t(random()) << 32) ^ random()) | 1;
    } catch (const std::exception&) {
        // No source of chance: a fixed base still hashes right.
        return 0x9E3779B97F4A7C15u;
    }
}

const std::uint64_t kBase = DrawBase();

// The base's powers up to the longest line read.
const std::vector<std::uint64_t> kPowers = [] {
    std::vector<std::uint64_t> table(kLineReach + 1, 1);
    for (std::size_t i = 1; i < table.size(); ++i)
        table[i] = table[i - 1] * kBase;
    return table;
}();

std::uint64_t HashStep(std::uint64_t hash, char c)
{
    return hash * kBase + static_cast<unsigned char>(FoldAscii(c)) + 1;
}

} // namespace

void CHeadwordFamily::Reset(const CDirectionStore::CRecords& records, std::size_t first, std::size_t end)
{
    m_records = &records;
    m_first = first;
    m_end = end;
    m_read = false;
    m_hashed = false;
    m_asks = 0;
    // A table grown for a headword of many entries is not cleared again
    // for each headword after it; an empty one is not cleared at all.
    if (m_asked.bucket_count() > 1024)
        m_asked = {};
    else if (!m_asked.empty())
        m_asked.clear();
}

void CHeadwordFamily::Read()
{
    m_read = true;
    m_lines.clear();
    m_starts.clear();
    m_firstStart.clear();
    m_bytes = 0;
    m_prefixHashes.clear();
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
        m_bytes += line.size();
        m_firstStart.push_back(m_starts.size());
        // Where no letter comes just before, a word (or a sign such as the
        // "-" of "-ing") may start.
        for (std::size_t at = 0; at < line.size(); ++at)
            if (at == 0 || !IsLetterByte(line[at - 1]))
                m_starts.push_back(at);
    }
    m_firstStart.push_back(m_starts.size());
}

void CHeadwordFamily::Hash()
{
    m_hashed = true;
    m_prefixHashes.clear();
    for (const std::string_view line : m_lines) {
        std::uint64_t hash = 0;
        m_prefixHashes.push_back(hash);
        for (const char c : line)
            m_prefixHashes.push_back(hash = HashStep(hash, c));
    }
}

std::size_t CHeadwordFamily::Evidence(std::string_view translation)
{
    if (!m_read)
        Read();
    if (translation.empty() || translation.size() > kLineReach)
        return 0;
    // A headword of many entries may ask for one translation many times;
    // the answers are kept once it has asked more than a few.
    const bool keep = ++m_asks > kAsksBeforeKept;
    if (keep) {
        const auto asked = m_asked.find(translation);
        if (asked != m_asked.end())
            return asked->second;
    }
    const std::size_t length = translation.size();
    std::size_t lines = 0;
    // Compared byte by byte where it may start, which in text costs a step
    // or two a place; where it matches far at many places (a run of
    // digits) and that comes to more than a few steps a byte of the lines,
    // compared by hash instead.
    // A family whose lines took too long once is compared by hash from
    // then on.
    std::size_t budget = kStepsPerByte * m_bytes + length;
    bool overrun = m_hashed;
    for (std::size_t i = 0; i < m_lines.size() && !overrun; ++i) {
        const std::string_view line = m_lines[i];
        for (std::size_t s = m_firstStart[i]; s < m_firstStart[i + 1]; ++s) {
            const std::size_t at = m_starts[s];
            if (at + length > line.size())
                break;
            std::size_t same = 0;
            while (same < length && FoldAscii(line[at + same]) == FoldAscii(translation[same]))
                ++same;
            if (same == length) {
                ++lines;
                break;
            }
            if (same + 1 > budget) {
                overrun = true;
                break;
            }
            budget -= same + 1;
        }
    }
    if (!overrun) {
        if (keep)
            m_asked.emplace(translation, lines);
        return lines;
    }
    lines = 0;
    if (!m_hashed)
        Hash();
    std::uint64_t wanted = 0;
    for (const char c : translation)
        wanted = HashStep(wanted, c);
    const std::uint64_t shift = kPowers[length];
    const std::uint64_t* prefixes = m_prefixHashes.data();
    for (std::size_t i = 0; i < m_lines.size(); prefixes += m_lines[i].size() + 1, ++i) {
        const std::string_view line = m_lines[i];
        for (std::size_t s = m_firstStart[i]; s < m_firstStart[i + 1]; ++s) {
            const std::size_t at = m_starts[s];
            if (at + length > line.size())
                break;
            // The hash of line[at, at + length): that of its prefix to the
            // end less that of its prefix to the start, shifted.
            const std::uint64_t here = prefixes[at + length] - prefixes[at] * shift;
            if (here == wanted && FoldedAt(line, at, translation)) {
                ++lines;
                break;
            }
        }
    }
    if (keep)
        m_asked.emplace(translation, lines);
    return lines;
}
