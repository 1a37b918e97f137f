// The reference loader, shared by the benchmarks that compare against it.

#include "reference_loader.h"

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

inline unsigned char FoldByte(unsigned char byte)
{
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// CompareWords' order on views: unsigned bytes, A-Z folded, prefix first.
inline int CompareFolded(std::string_view left, std::string_view right)
{
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Both bytes are widened to int from unsigned char, so bytes above 127 sort after ASCII
        // and the subtraction cannot overflow. "Zoo" against "apple" gives 122 - 97 = 25, so "Zoo"
        // comes later.
        const int difference = FoldByte(static_cast<unsigned char>(left[i])) -
                               FoldByte(static_cast<unsigned char>(right[i]));
        if (difference != 0)
            return difference;
    }
    return left.size() < right.size() ? -1 : left.size() > right.size() ? 1 : 0;
}

std::string_view TrimSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

MappedFile::~MappedFile()
{
    Unmap();
}

void MappedFile::Unmap()
{
    if (m_data && m_size > 0)
        munmap(const_cast<char*>(m_data), m_size);
    m_data = nullptr;
    m_size = 0;
}

bool MappedFile::Map(const char* path)
{
    // Drops an earlier mapping first, so an object can be mapped again without leaking. Views into
    // the old text end here.
    Unmap();
    const int descriptor = open(path, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status{};
    bool mapped = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    // mmap rejects a length of zero, so an empty regular file skips it and still counts as mapped,
    // with null data and size 0. LoadReference then succeeds with no entries.
    if (mapped && status.st_size > 0) {
        void* data = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
        mapped = data != MAP_FAILED;
        if (mapped) {
            m_data = static_cast<const char*>(data);
            m_size = static_cast<std::size_t>(status.st_size);
        }
    }
    // The mapping stays valid after its descriptor is closed.
    close(descriptor);
    return mapped;
}

bool LoadReference(const char* path, ReferenceDictionary* dictionary)
{
    if (!dictionary->text.Map(path))
        return false;
    const std::size_t size = dictionary->text.Size();
    const char* next = dictionary->text.Data();
    const char* const end = next + size;
    std::vector<ReferenceLine>& lines = dictionary->lines;
    lines.clear();
    while (next < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(next, '\n', end - next));
        if (!lineEnd)
            lineEnd = end;
        const std::string_view line(next, lineEnd - next);
        next = lineEnd + 1;
        const std::size_t colon = line.find(':');
        // Lines without a colon, or starting with one, are dropped. "ice cream : a:b" gives the
        // word "ice cream" and the rest " a:b", since just the first colon splits and the rest is
        // not trimmed.
        if (colon == std::string_view::npos || colon == 0)
            continue;
        lines.push_back({TrimSpaces(line.substr(0, colon)), line.substr(colon + 1)});
    }

    // Stability keeps lines with equal headwords in file order. Sorting must come before the
    // merge, which compares neighbours alone and describes an entry by a first index and a count.
    std::stable_sort(lines.begin(), lines.end(), [](const ReferenceLine& left, const ReferenceLine& right) {
        return CompareFolded(left.word, right.word) < 0;
    });

    std::vector<ReferenceEntry>& entries = dictionary->entries;
    entries.clear();
    for (std::uint32_t i = 0; i < lines.size(); ++i) {
        // Sorted words "Cat", "cat", "dog" at 0, 1, 2 become {"Cat", 0, 2} and {"dog", 2, 1}; an
        // entry shows the spelling of its first line.
        if (!entries.empty() && CompareFolded(entries.back().word, lines[i].word) == 0)
            ++entries.back().lineCount;
        else
            entries.push_back({lines[i].word, i, 1});
    }
    return true;
}
