/*
 * Answers by position straight from the dictionary store, giving an empty word where it has no
 * entry.
 */
#include "sorted_words.h"

#include "dictionary.h"

int CDictionaryWords::Count() const
{
    return m_dictionary.Count();
}

std::string_view CDictionaryWords::WordAt(int position) const
{
    const CDictEntry* entry = m_dictionary.EntryAt(position);
    return entry ? std::string_view(entry->Word()) : std::string_view();
}
