/*
 * Walks the translations packed behind the headword, then those of each further run, with the
 * constructor and Next both leaving it to Settle to change runs or to end the walk.
 */
#include "dict_entry.h"

CTranslationWalk::CTranslationWalk(const CPackedArena& arena, const CLastRuns& lastRuns, const CDictEntry* entry)
    : m_arena(&arena), m_lastRuns(&lastRuns), m_entry(entry), m_run(0), m_index(0), m_text(nullptr)
{
    if (!entry)
        return;
    m_text = entry->Word() + std::strlen(entry->Word()) + 1;
    Settle();
}

void CTranslationWalk::Next()
{
    m_text += std::strlen(m_text) + 1;
    ++m_index;
    Settle();
}

void CTranslationWalk::Settle()
{
    while (m_index >= RunCount()) {
        const ArenaRef next = NextRun();
        if (!next) {
            m_text = nullptr;
            return;
        }
        m_run = next;
        m_index = 0;
        m_text = ResolveRun(*m_arena, next)->Texts();
    }
}

unsigned CTranslationWalk::RunCount() const
{
    return m_run ? ResolveRun(*m_arena, m_run)->count : m_entry->Count();
}

ArenaRef CTranslationWalk::NextRun() const
{
    if (!m_entry->HasFurtherRuns())
        return 0;
    const auto found = m_lastRuns->find(m_entry);
    const ArenaRef last = found == m_lastRuns->end() ? 0 : found->second;
    // With runs A, B and C and C last, a walk leaves the headword's translations through C's link
    // to A, and stops when m_run is C.
    if (!last || m_run == last)
        return 0;
    // The ring's last run names its first.
    return ResolveRun(*m_arena, m_run ? m_run : last)->Next();
}
