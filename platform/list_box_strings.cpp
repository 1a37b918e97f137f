/*
 * Stores strings front-coded in append-only chunks and reads them back by replaying entries from a
 * group's start. Append encodes against m_last, the newest item, and records a Place for each
 * group's first entry; At and FindFrom start from such a Place and step with DecodeNext. An entry
 * depends on the one before it, so Insert before the end and Erase go through decoded copies and
 * Rebuild.
 */
#include "list_box_strings.h"

#include <algorithm>
#include <cstring>

namespace {

const std::size_t kChunkSize = 64 * 1024;
const std::size_t kMaxShared = 255;

std::size_t SharedPrefix(std::string_view left, std::string_view right)
{
    const std::size_t limit = std::min({left.size(), right.size(), kMaxShared});
    std::size_t shared = 0;
    while (shared < limit && left[shared] == right[shared])
        ++shared;
    return shared;
}

} // namespace

struct ListBoxStrings::Chunk
{
    explicit Chunk(std::size_t size) : bytes(new char[size]), capacity(size) {}

    std::unique_ptr<char[]> bytes;
    std::size_t capacity;
    std::size_t used = 0;
};

ListBoxStrings::ListBoxStrings() = default;

ListBoxStrings::~ListBoxStrings() = default;

void ListBoxStrings::Append(std::string_view text)
{
    const bool groupStart = m_count % kGroupSize == 0;
    const std::size_t shared = groupStart ? 0 : SharedPrefix(m_last, text);
    // Count byte, unshared bytes and terminator: "abcd" after "abcx" shares 3 and takes 3 bytes.
    const std::size_t size = 1 + (text.size() - shared) + 1;
    // What is left of the old chunk stays unused; an entry over 64 KiB gets a chunk of exactly its
    // size.
    if (m_chunks.empty() || m_chunks.back()->capacity - m_chunks.back()->used < size)
        m_chunks.push_back(std::make_unique<Chunk>(std::max(kChunkSize, size)));
    Chunk& chunk = *m_chunks.back();
    if (groupStart)
        m_groups.push_back({static_cast<std::uint32_t>(m_chunks.size() - 1), static_cast<std::uint32_t>(chunk.used)});
    char* entry = chunk.bytes.get() + chunk.used;
    entry[0] = static_cast<char>(shared);
    std::memcpy(entry + 1, text.data() + shared, text.size() - shared);
    entry[size - 1] = '\0';
    chunk.used += size;
    m_last.assign(text);
    ++m_count;
}

void ListBoxStrings::DecodeNext(Place& place, std::string& text) const
{
    const Chunk& chunk = *m_chunks[place.chunk];
    const char* entry = chunk.bytes.get() + place.offset;
    // Plain char may be signed, which would turn counts above 127 negative.
    const std::size_t shared = static_cast<unsigned char>(entry[0]);
    const std::size_t rest = std::strlen(entry + 1);
    // Keeps the shared prefix of the previous item; a group's first entry keeps 0 bytes, so |text|
    // may hold anything there.
    text.resize(shared);
    text.append(entry + 1, rest);
    place.offset += static_cast<std::uint32_t>(rest + 2);
    // Entries end at used, not at capacity. After the last item the place names no existing chunk
    // and must not be decoded.
    if (place.offset == chunk.used) {
        ++place.chunk;
        place.offset = 0;
    }
}

std::string ListBoxStrings::At(int index) const
{
    // Item 37 lies in group 2 and takes six decodes, 32 to 37.
    Place place = m_groups[static_cast<std::size_t>(index / kGroupSize)];
    std::string text;
    for (int step = 0; step <= index % kGroupSize; ++step)
        DecodeNext(place, text);
    return text;
}

int ListBoxStrings::FindFrom(int start, const std::function<bool(std::string_view)>& matches) const
{
    if (m_count == 0)
        return -1;
    start = std::clamp(start, 0, m_count - 1);
    std::string text;
    // From the group of |start| to the end, then from the beginning up to it.
    Place place = m_groups[static_cast<std::size_t>(start / kGroupSize)];
    // For start 35, items 32 to 34 are decoded only to build up the text; |matches| is first asked
    // about 35.
    for (int index = start - start % kGroupSize; index < m_count; ++index) {
        DecodeNext(place, text);
        if (index >= start && matches(text))
            return index;
    }
    place = m_groups[0];
    for (int index = 0; index < start; ++index) {
        DecodeNext(place, text);
        if (matches(text))
            return index;
    }
    return -1;
}

void ListBoxStrings::Rebuild(std::vector<std::string> items)
{
    Clear();
    for (const std::string& item : items)
        Append(item);
}

void ListBoxStrings::Insert(int index, std::string_view text)
{
    if (index >= m_count) {
        Append(text);
        return;
    }
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(m_count) + 1);
    for (int i = 0; i < m_count; ++i) {
        if (i == index)
            items.emplace_back(text);
        items.push_back(At(i));
    }
    Rebuild(std::move(items));
}

void ListBoxStrings::Erase(int index)
{
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(m_count));
    for (int i = 0; i < m_count; ++i) {
        if (i != index)
            items.push_back(At(i));
    }
    Rebuild(std::move(items));
}

void ListBoxStrings::Clear()
{
    m_chunks.clear();
    std::vector<Place>().swap(m_groups);
    m_last.clear();
    m_count = 0;
}

std::size_t ListBoxStrings::BytesUsed() const
{
    // Counts whole chunks, filled or not, but not m_last or the chunk pointers.
    std::size_t bytes = m_groups.capacity() * sizeof(Place);
    for (const std::unique_ptr<Chunk>& chunk : m_chunks)
        bytes += chunk->capacity;
    return bytes;
}
