#pragma once

// The items of a list box, stored compactly: a list of a million words
// takes less memory than the words themselves.
//
// Items are kept in groups of kGroupSize. The first item of a group is
// stored whole; every other item as the number of leading bytes it shares
// with the item before it (one byte, at most 255) followed by the rest of
// its bytes and a terminator. Sorted word lists share a lot with their
// neighbours. Entries are packed into chunks of 64 KiB that never split an
// entry, so the store grows without copying, and the place of each group's
// first entry is kept; reading an item decodes at most kGroupSize entries.
//
// Items are 8-bit texts without NUL bytes. Appending is the fast path;
// inserting or erasing elsewhere re-encodes the whole store.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ListBoxStrings
{
public:
    static const int kGroupSize = 16;

    ListBoxStrings();
    ~ListBoxStrings();
    ListBoxStrings(const ListBoxStrings&) = delete;
    ListBoxStrings& operator=(const ListBoxStrings&) = delete;

    int Count() const { return m_count; }

    // The item at |index|, which must exist.
    std::string At(int index) const;

    // The first item from |start| on, going round to the beginning, that
    // |matches|; -1 when there is none. Decodes the items in order, so a
    // search of a million words takes a single pass: |matches| is asked
    // about each item at most once, from |start| to the last and then from
    // the first.
    int FindFrom(int start, const std::function<bool(std::string_view)>& matches) const;

    void Append(std::string_view text);

    // Inserts before |index| (0..Count()).
    void Insert(int index, std::string_view text);

    void Erase(int index);
    void Clear();

    // Bytes held, for measurements.
    std::size_t BytesUsed() const;

private:
    struct Chunk;
    struct Place
    {
        std::uint32_t chunk;
        std::uint32_t offset;
    };

    // Decodes the entry at |place| on top of |text| (the item before it)
    // and moves |place| to the next entry.
    void DecodeNext(Place& place, std::string& text) const;
    void Rebuild(std::vector<std::string> items);

    std::vector<std::unique_ptr<Chunk>> m_chunks;
    std::vector<Place> m_groups;
    std::string m_last;
    int m_count = 0;
};
