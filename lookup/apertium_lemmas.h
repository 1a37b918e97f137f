#pragma once

// Dictionary forms from Apertium's morphological analysers (lttoolbox
// transducers, the "automorf" data of Debian's apertium-* packages under
// /usr/share/apertium), which know irregular forms Hunspell leaves alone:
// "es" and "fue" give ser, "sono" essere, "del" de.

#include "lemma_source.h"

#include <memory>
#include <string>
#include <string_view>

class FSTProcessor;

class CApertiumLemmas : public CLemmaSource
{
public:
    // The analyser of language |code| ("es", "spa") from the data under
    // |folder|: the file "LLL-*.automorf.bin" of a pair with LLL, the
    // language's three-letter code, first; the one paired with English
    // ("spa-eng") when there are several, else the first by name. Null
    // when there is none or it cannot be read.
    static std::unique_ptr<CApertiumLemmas> ForLanguage(std::string_view code,
                                                        const std::string& folder = "/usr/share/apertium");

    // Reads the transducer at |path|; Valid() says whether it could.
    explicit CApertiumLemmas(const std::string& path);
    ~CApertiumLemmas() override;
    CApertiumLemmas(const CApertiumLemmas&) = delete;
    CApertiumLemmas& operator=(const CApertiumLemmas&) = delete;

    bool Valid() const { return m_valid; }

    // One form per analysis, so that a form more analyses give comes more
    // often ("sono": sonare once, essere twice); the form ends at its first
    // tag, and a contraction gives its first word ("del": de).
    std::vector<std::string> Lemmas(const std::string& word) const override;

    // The file read, for messages and measurements.
    const std::string& Path() const { return m_path; }

private:
    std::unique_ptr<FSTProcessor> m_processor;
    std::string m_path;
    bool m_valid = false;
};
