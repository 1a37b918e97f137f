#pragma once

// The headwords a search looks through: a list in vordana's word order
// (word_order.h), read by position. The search only asks for the words it
// compares, O(log n) of them, so the list is never copied or scanned.

#include <string_view>

class CDictionary;

class CSortedWords
{
public:
    virtual ~CSortedWords() = default;

    virtual int Count() const = 0;

    // The word at |position|, 0 <= |position| < Count(); valid until the
    // list changes.
    virtual std::string_view WordAt(int position) const = 0;
};

// The headwords of a dictionary store, in its order, which is the order of
// the word list.
class CDictionaryWords : public CSortedWords
{
public:
    explicit CDictionaryWords(const CDictionary& dictionary) : m_dictionary(dictionary) {}

    int Count() const override;
    std::string_view WordAt(int position) const override;

private:
    const CDictionary& m_dictionary;
};
