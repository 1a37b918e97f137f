#pragma once

// The analysers of one language in the order they are asked: Hunspell's,
// then Apertium's for the forms Hunspell leaves alone. Reading them takes
// tens of milliseconds and up to tens of megabytes, which a person who only
// browses should not pay, and which the first key typed should not wait
// for: they are read ahead on a thread of their own once the person is
// about to type, and at the latest when the first word is looked up.

#include "lemma_source.h"

#include <future>
#include <memory>
#include <string>
#include <vector>

class CLanguageAnalysers
{
public:
    // For the language of |code| ("de", "es"); none are read yet.
    explicit CLanguageAnalysers(std::string code);
    // Waits for a read under way.
    ~CLanguageAnalysers();
    CLanguageAnalysers(const CLanguageAnalysers&) = delete;
    CLanguageAnalysers& operator=(const CLanguageAnalysers&) = delete;

    // Starts reading them on a thread of their own, unless they are read
    // or being read.
    void ReadAhead();

    // Waits for a read under way to end. Analysers are not made thread-safe
    // by their libraries, so none is read while another is in use.
    void Finish();

    // The analysers (none for a language without one), read now unless
    // they were read ahead.
    const std::vector<const CLemmaSource*>& Get();

private:
    struct Read
    {
        std::unique_ptr<CLemmaSource> hunspell;
        std::unique_ptr<CLemmaSource> apertium;
    };
    static Read ReadFor(const std::string& code);
    void Keep(Read read);

    std::string m_code;
    std::future<Read> m_ahead;
    bool m_read = false;
    Read m_sources;
    std::vector<const CLemmaSource*> m_inOrder;
};
