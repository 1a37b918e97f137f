#pragma once

// The one shape every reader hands its entries on in, and every later stage
// works on:
//
//   headword    "eat /ˈiːt/ <v>"      as the source writes it; clean cuts it
//   other keys  "ate", "eaten"        more words that lead to the entry
//   senses      a list, in source order; each a list of words, every word
//               with the text a person types and its own label ("essen",
//               "(v) [cook.]"), plus what the sense says for all its words
//   position    the file and line or byte offset it came from
//
// A reader fills one entry after another into the same object and hands it
// to a sink; the lists below hand out cleared elements that keep their room,
// so that a million entries cost allocations only for the first few.

#include "import_error.h"

#include <cstdint>
#include <string>
#include <vector>

// A list whose elements are kept when it is cleared: Add() hands out the
// next one cleared by its Clear(), so their strings keep their capacity.
template <typename T>
class CReusableList
{
public:
    T& Add()
    {
        if (m_size == m_items.size())
            m_items.emplace_back();
        T& item = m_items[m_size++];
        item.Clear();
        return item;
    }
    void Clear() { m_size = 0; }
    // Keeps the elements for which |keep| holds, in order.
    template <typename Keep>
    void RemoveUnless(Keep keep)
    {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_size; ++i) {
            if (!keep(m_items[i]))
                continue;
            if (kept != i)
                std::swap(m_items[kept], m_items[i]);
            ++kept;
        }
        m_size = kept;
    }
    std::size_t Size() const { return m_size; }
    bool Empty() const { return m_size == 0; }
    T& operator[](std::size_t i) { return m_items[i]; }
    const T& operator[](std::size_t i) const { return m_items[i]; }
    T* begin() { return m_items.data(); }
    T* end() { return m_items.data() + m_size; }
    const T* begin() const { return m_items.data(); }
    const T* end() const { return m_items.data() + m_size; }

private:
    std::vector<T> m_items;
    std::size_t m_size = 0;
};

struct CEntryWord
{
    // The word or phrase itself: what an inverted direction files it under.
    std::string text;
    // What the source says about this word alone: part of speech, usage
    // labels, a short note ("(v) [cook.]"). Written after the text.
    std::string label;

    void Clear()
    {
        text.clear();
        label.clear();
    }
};

enum class CSenseKind : unsigned char
{
    // Words that translate the headword.
    Translation,
    // An example or a cross-reference: kept only with --full, as a line of
    // its own that never becomes a headword of a derived direction.
    Example,
    CrossReference,
    // A remark on the translation before it (its one word holds the text).
    Note,
};

struct CSense
{
    CSenseKind kind = CSenseKind::Translation;
    CReusableList<CEntryWord> words;
    // Labels and notes that hold for every word of the sense.
    std::string labels;

    void Clear()
    {
        kind = CSenseKind::Translation;
        words.Clear();
        labels.clear();
    }
};

// How a source writes what the clean stage takes apart.
enum class CNotation : unsigned char
{
    // Words as they stand.
    Plain,
    // FreeDict's dictd text: the headword line carries pronunciation and
    // grammar ("eat /ˈiːt/ <v>"); words carry "<grammar>", "[label]" and
    // "/pronunciation/"; lines may be numbered ("1. ").
    FreeDict,
    // StarDict definitions reduced to text: each line a sense, maybe
    // numbered.
    StarDict,
    // Ding's words, taken apart by its reader: each word's grammar and
    // labels are in its label already.
    Ding,
};

// What an entry's other keys are.
enum class COtherKeys : unsigned char
{
    // Other index keys of a dictd entry (abbreviations, inflected forms):
    // headwords after the entry's own where they compare equal.
    IndexKeys,
    // StarDict synonyms (.syn): likewise.
    Synonyms,
    // Alternatives of equal standing (Ding's words of one part).
    Alternatives,
};

// The headword an entry falls back on when its own cleans to nothing: a
// dictd entry's index key, read from the index only then.
class CHeadwordFallback
{
public:
    virtual std::string Headword() = 0;

protected:
    ~CHeadwordFallback() = default;
};

struct CEntry
{
    CNotation notation = CNotation::Plain;
    std::string headword;
    std::vector<std::string> otherKeys;
    COtherKeys otherKeysAre = COtherKeys::IndexKeys;
    CReusableList<CSense> senses;
    // The file it came from and where in it.
    const std::string* file = nullptr;
    CFilePosition position;
    CHeadwordFallback* fallback = nullptr;

    // Empties the entry for the next one, keeping the room of its texts.
    void Clear()
    {
        headword.clear();
        otherKeys.clear();
        senses.Clear();
        fallback = nullptr;
    }
};

// Where a reader hands its entries. The entry is the sink's to change; the
// reader clears it for the next one.
class CEntrySink
{
public:
    virtual void Add(CEntry& entry) = 0;
    // About how many entries are coming, where the reader knows it
    // beforehand, so that room for them is made at once.
    virtual void Expect(std::size_t entries) { (void)entries; }

protected:
    ~CEntrySink() = default;
};
