#pragma once

#include "packed_arena.h"

#include <cstring>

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

// The most translations one run holds; the next one starts a new run.
const unsigned kMaxRunTranslations = 255;

// An entry: its link up the chain, its further runs of translations, and
// the headword, then |count| translations, each ending in a terminator.
//
// higher is the entry's neighbour above it in word order once the store has
// been ordered (see CDictionary); a word that arrived out of order waits
// until then in the store's pending list, which borrows higher. The lower
// neighbour is not kept: CPositionTable finds it from the headword.
//
// lastRun names the last of the entry's further runs (CTranslationRun), 0
// when all its translations follow the headword. The further runs form a
// ring: each names the next, and the last names the first, so both ends are
// one step from the entry.
struct CDictEntry
{
    unsigned char higher[4];
    unsigned char lastRun[4];
    unsigned char count;

    ArenaRef Higher() const { return store_bytes::LoadRef(higher); }
    void SetHigher(ArenaRef ref) { store_bytes::StoreRef(higher, ref); }
    ArenaRef LastRun() const { return store_bytes::LoadRef(lastRun); }
    void SetLastRun(ArenaRef ref) { store_bytes::StoreRef(lastRun, ref); }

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
    // The translations of |entry|; none for a null entry.
    CTranslationWalk(const CPackedArena& arena, const CDictEntry* entry);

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
    const CDictEntry* m_entry;
    // The further run being read, 0 for the one after the headword.
    ArenaRef m_run;
    // The current translation's place in its run.
    unsigned m_index;
    const char* m_text;
};
