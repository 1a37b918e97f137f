#pragma once

// The one shape every reader hands its entries on in, and every later stage
// works on:
//
//   headword    "eat /ˈiːt/ <v>"      as the source writes it; clean cuts it
//   other keys  "ate", "eaten"        more words that lead to the entry
//   grammar     "(v)", notes "contenu": what the headword line says of it
//   senses      a list, in source order; each one line of the output: a
//               list of words, every word with the text a person types and
//               its own label ("essen", "(v) [cook.]"), plus the labels and
//               notes of the sense; or one definition, example or reference
//   position    the file and line or byte offset it came from
//
// A reader fills one entry after another into the same object and hands it
// to a sink; the lists below hand out cleared elements that keep their room,
// so that a million entries cost allocations only for the first few.

#include "import_error.h"
#include "line_facts.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// A list whose elements are kept when it is cleared: Add() hands out the
// next one cleared by its Clear(), so their strings keep their capacity.
// Adding keeps the elements where they are: a reader may hold on to the
// sense it fills while it adds another (a note, a reference) before it.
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
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.begin() + static_cast<std::ptrdiff_t>(m_size); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.begin() + static_cast<std::ptrdiff_t>(m_size); }

private:
    std::deque<T> m_items;
    std::size_t m_size = 0;
};

struct CEntryWord
{
    // The word or phrase itself: what an inverted direction files it under.
    std::string text;
    // What the source says about this word alone: part of speech, usage
    // labels, a short note ("(v) [cook.]"). Written after the text.
    std::string label;
    // A label the source wrote before the word ("(intransitive) to grow"):
    // written after |label|, and also after the headword on the line an
    // inverted direction files under the word.
    std::string lead;

    void Clear()
    {
        text.clear();
        label.clear();
        lead.clear();
    }
};

enum class CSenseKind : unsigned char
{
    // Words that translate the headword: one line, each word a headword of
    // an inverted direction.
    Translation,
    // A text that explains the headword in its own language (gcide,
    // WordNet, ...): one line as it stands, never split, never inverted.
    Definition,
    // An example, a cross-reference, or the word's etymology or history:
    // kept only with --full, as a line of its own that never becomes a
    // headword of a derived direction.
    Example,
    CrossReference,
    Etymology,
    // A remark on the sense before it (its one word holds the text): the
    // clean stage makes it one of that sense's notes.
    Note,
};

// One sense of an entry: what one line of the output shows.
struct CSense
{
    CSenseKind kind = CSenseKind::Translation;
    // A translation's words; any other kind holds its text as one word.
    CReusableList<CEntryWord> words;
    // Labels that hold for every word ("(noun (common))", "[techn.]"),
    // written after the words.
    std::string labels;
    // Short notes on the whole sense, "; " between them, written last in
    // one pair of parentheses.
    std::string notes;
    // The line as it is written, made by the clean stage from the above,
    // and what ordering needs of it.
    std::string line;
    CLineFacts facts;

    void Clear()
    {
        kind = CSenseKind::Translation;
        words.Clear();
        labels.clear();
        notes.clear();
        line.clear();
    }
};

// Adds |note| to a list of notes with "; " between them, unless the list
// holds it already.
inline void AddNote(std::string& notes, std::string_view note)
{
    if (note.empty())
        return;
    for (std::size_t at = notes.find(note); at != std::string::npos; at = notes.find(note, at + 1))
        if ((at == 0 || (at >= 2 && notes.compare(at - 2, 2, "; ") == 0)) &&
            (at + note.size() == notes.size() || notes.compare(at + note.size(), 2, "; ") == 0))
            return;
    if (!notes.empty())
        notes += "; ";
    notes.append(note);
}

// Adds notes to a text of notes as AddNote does, for a reader or filter
// that may add many to one text: past a few hundred bytes it keeps the
// notes the text holds in a set, so that each note costs time in
// proportion to itself rather than to the notes before it. It follows the
// text it was last given while that changes only through it; a text
// changed otherwise (cleared, swapped, appended to) is read anew. Use it
// where nothing overwrites the text with another of the same length.
class CNoteList
{
public:
    void Add(std::string& notes, std::string_view note)
    {
        if (note.empty())
            return;
        if (&notes != m_text || notes.size() != m_size || notes.data() != m_data) {
            m_text = &notes;
            m_indexed = false;
        }
        const bool several = note.find("; ") != std::string_view::npos;
        if (!m_indexed && notes.size() >= kIndexFrom)
            Index(notes);
        if (!m_indexed || several) {
            // A note of several parts may stand anywhere across the parts
            // held: looked for in the whole text.
            const std::size_t before = notes.size();
            AddNote(notes, note);
            if (m_indexed && notes.size() != before)
                Hold(note);
        } else if (m_held->emplace(note).second) {
            if (!notes.empty())
                notes += "; ";
            notes.append(note);
        }
        m_size = notes.size();
        m_data = notes.data();
    }

private:
    static constexpr std::size_t kIndexFrom = 256;

    // The notes of |notes|: the parts between "; ", which a note without
    // "; " of its own is held by exactly when AddNote finds it there.
    void Index(const std::string& notes)
    {
        // Made only where a text grows long: most entries never need it.
        if (!m_held)
            m_held = std::make_unique<std::unordered_set<std::string>>();
        m_held->clear();
        Hold(notes);
        m_indexed = true;
    }

    void Hold(std::string_view notes)
    {
        for (std::size_t start = 0;;) {
            const std::size_t end = notes.find("; ", start);
            m_held->emplace(notes.substr(start, end - start));
            if (end == std::string_view::npos)
                return;
            start = end + 2;
        }
    }

    const std::string* m_text = nullptr;
    std::size_t m_size = 0;
    const char* m_data = nullptr;
    bool m_indexed = false;
    std::unique_ptr<std::unordered_set<std::string>> m_held;
};

// What an entry's other keys are as a whole, which decides how they are
// filed.
enum class COtherKeys : unsigned char
{
    // Other index keys of a dictd entry (abbreviations, inflected forms):
    // headwords after the entry's own where they compare equal.
    IndexKeys,
    // StarDict synonyms (.syn): likewise.
    Synonyms,
    // Alternatives of equal standing (the forms of a JMdict entry).
    Alternatives,
    // Abbreviations and other spellings the source writes beside the
    // headword (Ding's "/dpa/", "<allerschwersten>"): headwords after the
    // entry's own, counted where they are found.
    Variants,
};

// What one other key of an entry is, for the report.
enum class CKeyKind : unsigned char
{
    IndexKey,
    Synonym,
    Alternative,
    // "/dpa/" beside "Deutsche Presse-Agentur", found by a reader or by
    // the clean stage.
    Abbreviation,
    // "<allerschwersten>" beside "am schwersten".
    Variant,
    // "verdanken" of "jdm. etw. verdanken" (notation/phrase_words.h).
    PhraseWord,
};

struct COtherKey
{
    std::string text;
    CKeyKind kind = CKeyKind::IndexKey;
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
    std::string headword;
    // Grammar and labels of the headword itself ("(n)", "(v. t.) [R.]"):
    // written on the entry's first line.
    std::string grammar;
    // Notes on the headword itself (a label that stood before it, an
    // abbreviation), "; " between them: written with the first line's notes.
    std::string notes;
    // Whether the source's order of senses says nothing of which comes
    // first (most WikDict databases sort them by their glosses): the writer
    // orders them, and the headword's grammar and notes go on every line.
    bool sensesUnordered = false;
    std::vector<COtherKey> otherKeys;
    COtherKeys otherKeysAre = COtherKeys::IndexKeys;
    // What the reader left out or moved, for the report: pronunciations,
    // frequency tags, and labels before the headword moved into its notes.
    std::uint32_t pronunciations = 0;
    std::uint32_t tags = 0;
    std::uint32_t headwordLabelsMoved = 0;
    CReusableList<CSense> senses;
    // Whether examples and cross-references are kept (--full), which a
    // reader sets once for all its entries: otherwise they are left out,
    // and their notation need not be taken apart.
    bool keepExtras = false;
    // The file it came from and where in it.
    const std::string* file = nullptr;
    CFilePosition position;
    CHeadwordFallback* fallback = nullptr;

    // Empties the entry for the next one, keeping the room of its texts.
    void Clear()
    {
        headword.clear();
        grammar.clear();
        notes.clear();
        sensesUnordered = false;
        otherKeys.clear();
        pronunciations = 0;
        tags = 0;
        headwordLabelsMoved = 0;
        senses.Clear();
        fallback = nullptr;
    }

    void AddKey(std::string text, CKeyKind kind) { otherKeys.push_back({std::move(text), kind}); }
    // Makes every key of the entry, those already found and those to come,
    // a form of equal standing with its headword.
    void MakeKeysAlternatives()
    {
        otherKeysAre = COtherKeys::Alternatives;
        for (COtherKey& key : otherKeys)
            key.kind = CKeyKind::Alternative;
    }
    // An abbreviation written beside the headword becomes a headword of its
    // own and a note on the entry's lines, whichever source and stage finds
    // it.
    void AddAbbreviation(std::string abbreviation)
    {
        AddNote(notes, abbreviation);
        AddKey(std::move(abbreviation), CKeyKind::Abbreviation);
    }
    // The same, the note added through |list|, for a stage that may add
    // very many.
    void AddAbbreviation(std::string abbreviation, CNoteList& list)
    {
        list.Add(notes, abbreviation);
        AddKey(std::move(abbreviation), CKeyKind::Abbreviation);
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
