/*
 * Reads one language's analysers at most once, either ahead through std::async or on demand, and
 * then hands out the same ordered list. Both ways end in Keep, which runs on the caller's thread,
 * so the members need no lock.
 */
#include "language_analysers.h"

#include "apertium_lemmas.h"
#include "hunspell_lemmas.h"

#include <utility>

CLanguageAnalysers::CLanguageAnalysers(std::string code) : m_code(std::move(code)) {}

CLanguageAnalysers::~CLanguageAnalysers()
{
    Finish();
}

CLanguageAnalysers::Read CLanguageAnalysers::ReadFor(const std::string& code)
{
    return {CHunspellLemmas::ForLanguage(code), CApertiumLemmas::ForLanguage(code)};
}

void CLanguageAnalysers::ReadAhead()
{
    if (m_read || m_ahead.valid())
        return;
    m_ahead = std::async(std::launch::async, ReadFor, m_code);
}

void CLanguageAnalysers::Finish()
{
    if (m_ahead.valid())
        Keep(m_ahead.get());
}

const std::vector<const CLemmaSource*>& CLanguageAnalysers::Get()
{
    Finish();
    if (!m_read)
        Keep(ReadFor(m_code));
    return m_inOrder;
}

void CLanguageAnalysers::Keep(Read read)
{
    m_sources = std::move(read);
    m_read = true;
    // The list borrows from m_sources; an analyser the language lacks is null and stays out of it.
    for (const CLemmaSource* source : {m_sources.hunspell.get(), m_sources.apertium.get()})
        if (source)
            m_inOrder.push_back(source);
}
