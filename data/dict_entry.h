#pragma once

#include "packed_arena.h"

#include <cstring>
#include <unordered_map>

// The nodes of a dictionary store, packed in its CPackedArena without
// alignment: links are ArenaRefs of four bytes, read and written through
// the functions below, and texts follow their node directly, so one block
// holds an entry, its headword and the translations of its first line.

namespace store_bytes {

inline ArenaRef LoadRef(const unsigned char* bytes)
{
    ArenaRef value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

inline void StoreRef(unsigned char* bytes, ArenaRef value)
{
    std::memcpy(bytes, &value, sizeof value);
}

} // namespace store_bytes

// The most translations one further run holds; the next one starts a new
// run.
const unsigned kMaxRunTranslations = 255;
// The most translations that follow an entry's headword; the top bit of its
// count tells that further runs follow.
const unsigned kMaxEntryTranslations = 127;
const unsigned char kHasFurtherRuns = 0x80;

// An entry: its link up the chain, and the headword, then Count()
// translations, each ending in a terminator.
//
// higher is the entry's neighbour above it in word order once the store has
// been ordered (see CDictionary); a word that arrived out of order waits
// until then in the store's pending list, which borrows higher. The lower
// neighbour is not kept: CPositionTable finds it from the headword.
//
// Translations that could not follow the ones before them in place go into
// further runs (CTranslationRun). Those of an entry form a ring: each names
// the next, and the last names the first, so both ends are one step from
// the last, which the store's CLastRuns names. Few entries have any (a
// headword on lines that are not together, or with more translations than
// fit), so the entry keeps only a bit for them, not a reference.
struct CDictEntry
{
    unsigned char higher[4];
    unsigned char count;

    ArenaRef Higher() const { return store_bytes::LoadRef(higher); }
    void SetHigher(ArenaRef ref) { store_bytes::StoreRef(higher, ref); }
    unsigned Count() const { return count & ~kHasFurtherRuns & 0xffu; }
    bool HasFurtherRuns() const { return (count & kHasFurtherRuns) != 0; }

    // The headword is stored directly after the node.
    const char* Word() const { return reinterpret_cast<const char*>(this + 1); }
};

// Translations of an entry that could not follow the ones before them in
// place: the next run of the ring, then |count| translations.
struct CTranslationRun
{
    unsigned char next[4];
    unsigned char count;

    ArenaRef Next() const { return store_bytes::LoadRef(next); }
    void SetNext(ArenaRef ref) { store_bytes::StoreRef(next, ref); }

    const char* Texts() const { return reinterpret_cast<const char*>(this + 1); }
};

// The last further run of each entry that has any.
using CLastRuns = std::unordered_map<const CDictEntry*, ArenaRef>;

inline CDictEntry* ResolveEntry(const CPackedArena& arena, ArenaRef ref)
{
    return reinterpret_cast<CDictEntry*>(arena.Resolve(ref));
}

inline CTranslationRun* ResolveRun(const CPackedArena& arena, ArenaRef ref)
{
    return reinterpret_cast<CTranslationRun*>(arena.Resolve(ref));
}

// An entry's translations in insertion order, one at a time. Counts and
// links are read as the walk moves, so a walk that has not reached its end
// also reaches translations added after it began.
class CTranslationWalk
{
public:
    // The translations of |entry|, whose further runs |lastRuns| knows;
    // none for a null entry.
    CTranslationWalk(const CPackedArena& arena, const CLastRuns& lastRuns, const CDictEntry* entry);

    bool AtEnd() const { return !m_text; }
    // The current translation. REQUIRES: !AtEnd().
    const char* Text() const { return m_text; }
    // Moves on to the next translation. REQUIRES: !AtEnd().
    void Next();

private:
    // Moves on from an exhausted run to the next one that holds
    // translations; the end when there is none.
    void Settle();
    unsigned RunCount() const;
    // The run after the current one, 0 after the last.
    ArenaRef NextRun() const;

    const CPackedArena* m_arena;
    const CLastRuns* m_lastRuns;
    const CDictEntry* m_entry;
    // The further run being read, 0 for the one after the headword.
    ArenaRef m_run;
    // The current translation's place in its run.
    unsigned m_index;
    const char* m_text;
};
