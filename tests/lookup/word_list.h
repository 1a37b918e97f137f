#pragma once

// A sorted list of headwords for the search tests, made as the store makes
// its order: word order, equal words once under their first spelling.

#include "sorted_words.h"

#include <string>
#include <vector>

class CWordList : public CSortedWords
{
public:
    explicit CWordList(std::vector<std::string> words);

    int Count() const override { return static_cast<int>(m_words.size()); }
    std::string_view WordAt(int position) const override { return m_words[static_cast<std::size_t>(position)]; }

    // The position of |word| as spelled, or -1.
    int PositionOf(const std::string& word) const;

private:
    std::vector<std::string> m_words;
};
