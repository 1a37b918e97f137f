#pragma once

// The nodes of a dictionary store. Both live in the store's arena with their
// text directly after them, so one allocation holds a node and its text and
// the store releases them all at once.

struct CTranslation
{
    CTranslation* next;

    // The text is stored directly after the node.
    const char* Text() const { return reinterpret_cast<const char*>(this + 1); }
};

// lower and higher are the entry's neighbours in word order once the store
// has been read through EntryAt or NextEntry (or a load has finished); a word
// that arrived out of order waits until then in the store's pending list,
// which borrows higher. nextInBucket belongs to the store's word index.
struct CDictEntry
{
    CTranslation* firstTranslation;
    CTranslation* lastTranslation;
    CDictEntry* lower;
    CDictEntry* higher;
    CDictEntry* nextInBucket;

    // The headword is stored directly after the node.
    const char* Word() const { return reinterpret_cast<const char*>(this + 1); }
};

// An entry's translations in insertion order, one at a time.
class CTranslationWalk
{
public:
    explicit CTranslationWalk(const CTranslation* first) : m_translation(first) {}

    bool AtEnd() const { return !m_translation; }
    // The current translation. REQUIRES: !AtEnd().
    const char* Text() const { return m_translation->Text(); }
    // Moves on to the next translation. REQUIRES: !AtEnd().
    void Next() { m_translation = m_translation->next; }

private:
    const CTranslation* m_translation;
};
