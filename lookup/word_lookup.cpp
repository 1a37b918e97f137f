#include "word_lookup.h"

#include <QString>

#include <string>

namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

QString Folded(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toCaseFolded();
}

qsizetype CommonBeginning(const QString& left, const QString& right)
{
    qsizetype length = 0;
    while (length < left.size() && length < right.size() && left[length] == right[length])
        ++length;
    return length;
}

} // namespace

CWordLookup LookUpWord(const CSortedWords& words, std::string_view given, const CLemmaSource* lemmas)
{
    const std::string_view word = Trimmed(given);
    CWordLookup result;
    if (word.empty() || words.Count() == 0) {
        result.position = InsertionPoint(words, word);
        return result;
    }
    const CFoldedMatch match = FindFolded(words, word);
    if (match.equal >= 0) {
        result.kind = CWordLookup::Equal;
        result.position = match.equal;
        return result;
    }

    if (lemmas) {
        const QString typed = Folded(word);
        qsizetype bestShared = -1;
        qsizetype bestLength = 0;
        for (const std::string& lemma : lemmas->Lemmas(std::string(word))) {
            const int position = FindFolded(words, lemma).equal;
            if (position < 0)
                continue;
            const QString folded = Folded(lemma);
            const qsizetype shared = CommonBeginning(folded, typed);
            if (shared > bestShared || (shared == bestShared && folded.size() < bestLength)) {
                bestShared = shared;
                bestLength = folded.size();
                result.kind = CWordLookup::Lemma;
                result.position = position;
            }
        }
        if (result.kind == CWordLookup::Lemma)
            return result;
    }

    if (match.beginning >= 0) {
        result.kind = CWordLookup::Beginning;
        result.position = match.beginning;
        return result;
    }
    result.position = InsertionPoint(words, word);
    return result;
}
