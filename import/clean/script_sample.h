#pragma once

#include <cstddef>
#include <string_view>

// Whether a source's headwords and translations are written in different
// scripts, from its first entries: one sign that it pairs two languages
// (resolve/pair_kind.h).
class CScriptSample
{
public:
    // Compares the headword with the first word of the first translation,
    // for the first kSize entries that have both.
    void Add(std::string_view headword, std::string_view translation);

    std::size_t Compared() const { return m_compared; }
    std::size_t Differing() const { return m_differing; }

    static constexpr std::size_t kSize = 2000;

private:
    std::size_t m_compared = 0;
    std::size_t m_differing = 0;
};

// The script of the first letter of |text|: a number that is the same for
// letters of one script (Latin, Greek, Cyrillic, Arabic, CJK ...) and 0
// when there is no letter.
int ScriptOf(std::string_view text);
