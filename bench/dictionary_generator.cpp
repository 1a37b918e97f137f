/*
 * Builds dictionary text from a seed: unique entries are drawn first, then sorted or shuffled,
 * then joined into one string, which can also be written to a file. A single CRandom is passed by
 * reference through the drawing helpers and the shuffle, so the number and order of draws decide
 * the bytes. Adding or moving a draw changes what is generated after it, and files from earlier
 * runs no longer match.
 */
#include "dictionary_generator.h"

#include "word_order.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unordered_set>
#include <vector>

namespace {

// SplitMix64: small, fast, and defined here rather than by the standard
// library, so the files are the same with any compiler.
class CRandom
{
public:
    explicit CRandom(std::uint64_t seed) : m_state(seed) {}

    // The state only moves on by a fixed step, wrapping at 64 bits; the shifts and multiplications
    // scramble a copy, so they don't feed back into the sequence.
    std::uint64_t Next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    // A number from |low| to |high|, both included. The modulo bias is far
    // too small to matter for test data.
    std::size_t Between(std::size_t low, std::size_t high) { return low + Next() % (high - low + 1); }

    // True with a chance of |percent| in a hundred.
    bool Chance(unsigned percent) { return Next() % 100 < percent; }

private:
    std::uint64_t m_state;
};

struct GeneratedEntry
{
    std::string headword;
    // Everything after the headword, line feed included.
    std::string rest;
};

void AppendLetters(CRandom& random, std::size_t low, std::size_t high, std::string* text)
{
    const std::size_t length = random.Between(low, high);
    for (std::size_t i = 0; i < length; ++i)
        text->push_back(static_cast<char>('a' + random.Between(0, 25)));
}

std::string MakeHeadword(CRandom& random)
{
    std::string word;
    AppendLetters(random, 3, 14, &word);
    if (random.Chance(8)) {
        word.push_back(' ');
        AppendLetters(random, 3, 14, &word);
    }
    // The word has at least three letters, all lower case so far, so the first can be shifted to
    // upper case: 'q' - 'a' + 'A' is 'Q'.
    if (random.Chance(5))
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

// Separators go before each translation, so none trails: two translations in the Words shape may
// give " : abc | defg" and a line feed.
std::string MakeRest(CRandom& random, LineShape shape)
{
    std::string rest = " :";
    const std::size_t translations = random.Between(1, 4);
    for (std::size_t t = 0; t < translations; ++t) {
        rest += t == 0 ? " " : " | ";
        if (shape == LineShape::Words) {
            AppendLetters(random, 3, 12, &rest);
            if (random.Chance(8)) {
                rest.push_back(' ');
                AppendLetters(random, 3, 12, &rest);
            }
            continue;
        }
        const std::size_t words = random.Between(1, 3);
        for (std::size_t w = 0; w < words; ++w) {
            if (w > 0)
                rest.push_back(' ');
            AppendLetters(random, 2, 10, &rest);
        }
    }
    rest.push_back('\n');
    return rest;
}

// Mapping A-Z alone is enough, since generated headwords hold only ASCII letters and spaces.
std::string Folded(const std::string& word)
{
    std::string folded = word;
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

std::vector<GeneratedEntry> MakeEntries(std::size_t count, CRandom& random, LineShape shape)
{
    std::vector<GeneratedEntry> entries;
    entries.reserve(count);
    std::unordered_set<std::string> seen;
    seen.reserve(count);
    // A rejected headword has used up draws but gets no translations. The loop ends only once
    // enough distinct words are found.
    while (entries.size() < count) {
        std::string headword = MakeHeadword(random);
        // A word equal to an earlier one under the fold would be merged into
        // it on loading; draw another so the entry count is exact.
        if (!seen.insert(Folded(headword)).second)
            continue;
        entries.push_back({std::move(headword), MakeRest(random, shape)});
    }
    return entries;
}

} // namespace

const char* EntryOrderName(EntryOrder order)
{
    switch (order) {
    case EntryOrder::Ascending:
        return "ascending";
    case EntryOrder::Descending:
        return "descending";
    case EntryOrder::Random:
        return "random";
    }
    return "";
}

// Compares against EntryOrderName, so the spellings live in one place. On failure |order| is left
// untouched.
bool ParseEntryOrder(const std::string& name, EntryOrder* order)
{
    for (EntryOrder candidate : {EntryOrder::Ascending, EntryOrder::Descending, EntryOrder::Random}) {
        if (name == EntryOrderName(candidate)) {
            *order = candidate;
            return true;
        }
    }
    return false;
}

const char* LineShapeName(LineShape shape)
{
    return shape == LineShape::Words ? "words" : "phrases";
}

bool ParseLineShape(const std::string& name, LineShape* shape)
{
    for (LineShape candidate : {LineShape::Phrases, LineShape::Words}) {
        if (name == LineShapeName(candidate)) {
            *shape = candidate;
            return true;
        }
    }
    return false;
}

std::string GenerateDictionaryText(std::size_t entries, EntryOrder order, std::uint64_t seed, LineShape shape)
{
    CRandom random(seed);
    std::vector<GeneratedEntry> generated = MakeEntries(entries, random, shape);

    // Strictly less, so equal words give false both ways, as std::sort requires.
    const auto less = [](const GeneratedEntry& left, const GeneratedEntry& right) {
        return CompareWords(left.headword.c_str(), right.headword.c_str()) < 0;
    };
    switch (order) {
    case EntryOrder::Ascending:
        std::sort(generated.begin(), generated.end(), less);
        break;
    case EntryOrder::Descending:
        // Swapping the arguments keeps the comparison strict; negating it would make equal words
        // each precede the other.
        std::sort(generated.begin(), generated.end(),
                  [&less](const GeneratedEntry& left, const GeneratedEntry& right) { return less(right, left); });
        break;
    // The draws carry on from where MakeEntries stopped, so the entries are already fixed. Three
    // entries take two draws, from 0-2 and then 0-1; none or one takes no draw.
    case EntryOrder::Random:
        // Fisher-Yates with our own generator: std::shuffle's result is left
        // to the library.
        for (std::size_t i = generated.size(); i > 1; --i)
            std::swap(generated[i - 1], generated[random.Between(0, i - 1)]);
        break;
    }

    std::size_t size = 0;
    for (const GeneratedEntry& entry : generated)
        size += entry.headword.size() + entry.rest.size();
    std::string text;
    text.reserve(size);
    for (const GeneratedEntry& entry : generated) {
        text += entry.headword;
        text += entry.rest;
    }
    return text;
}

bool WriteDictionaryFile(const std::string& path, std::size_t entries, EntryOrder order, std::uint64_t seed,
                         std::string* error, LineShape shape)
{
    const std::string text = GenerateDictionaryText(entries, order, seed, shape);
    // Binary mode keeps each line feed a single byte on every platform.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        *error = "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Saved because fclose may overwrite errno before the message is built.
    const int writeErrno = errno;
    // Buffered bytes may reach the disk only here, so a full disk can show up as a failed close
    // after a successful fwrite. It also runs after a failed write, to release the file.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        *error = "cannot write " + path + ": " + std::strerror(written ? errno : writeErrno);
        return false;
    }
    return true;
}
