/*
 * Sorts its words once, when it is built; PositionOf then goes through them for the same bytes.
 */
#include "word_list.h"

#include "word_order.h"

#include <algorithm>

CWordList::CWordList(std::vector<std::string> words)
{
    // The sort is stable, so of equal words the first given comes first and is the one the loop
    // below keeps.
    std::stable_sort(words.begin(), words.end(), [](const std::string& left, const std::string& right) {
        return CompareWords(left.c_str(), right.c_str()) < 0;
    });
    for (std::string& word : words)
        if (m_words.empty() || CompareWords(m_words.back().c_str(), word.c_str()) != 0)
            m_words.push_back(std::move(word));
}

int CWordList::PositionOf(const std::string& word) const
{
    const auto found = std::find(m_words.begin(), m_words.end(), word);
    return found == m_words.end() ? -1 : static_cast<int>(found - m_words.begin());
}
