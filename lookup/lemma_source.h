#pragma once

// Where the dictionary forms of a word come from: a morphological analyser
// of one language.

#include <string>
#include <vector>

class CLemmaSource
{
public:
    virtual ~CLemmaSource() = default;

    // The dictionary forms of |word| (UTF-8), as the analyser gives them,
    // in its order and without repeats; none when it does not know the word.
    // "sagt" gives "sagen", "casas" "casa" and "casar".
    virtual std::vector<std::string> Lemmas(const std::string& word) const = 0;
};
