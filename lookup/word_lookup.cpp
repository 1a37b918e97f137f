/*
 * Resolves a typed word to one headword position through ever weaker matches: an equal headword, a
 * dictionary form, a headword beginning with it, and last the place where it would be inserted.
 * One FindFolded call on the trimmed word serves the first and third steps. The analysers are
 * asked in between, and ChooseForm ranks the headwords their forms lead to.
 */
#include "word_lookup.h"

#include <QString>

#include <map>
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

// Compares UTF-16 units as they are, so both sides must be folded already. With "leaves", "leave"
// shares 5 and "leaf" 3.
qsizetype CommonBeginning(const QString& left, const QString& right)
{
    qsizetype length = 0;
    while (length < left.size() && length < right.size() && left[length] == right[length])
        ++length;
    return length;
}

} // namespace

CWordLookup LookUpWord(const CSortedWords& words, std::string_view word, const CLemmaSource* lemmas)
{
    std::vector<const CLemmaSource*> analysers;
    if (lemmas)
        analysers.push_back(lemmas);
    return LookUpWord(words, word, analysers);
}

// The headword among |lemmas|' forms of |word| that the reader most likely
// means (see word_lookup.h), or -1.
static int ChooseForm(const CSortedWords& words, std::string_view word, const CLemmaSource& lemmas)
{
    struct Candidate
    {
        int readings = 0;
        qsizetype shared = 0;
        qsizetype length = 0;
        int order = 0;
    };
    const QString typed = Folded(word);
    // Keyed by headword position, so forms that differ only in case lead to one candidate and
    // count as several readings of it.
    std::map<int, Candidate> candidates;
    int order = 0;
    for (const std::string& lemma : lemmas.Lemmas(std::string(word))) {
        const int position = FindFolded(words, lemma).equal;
        if (position < 0)
            continue;
        Candidate& candidate = candidates[position];
        // The first form to reach a headword sets its measures and its place in the order; later
        // ones only add a reading.
        if (candidate.readings++ == 0) {
            const QString folded = Folded(lemma);
            candidate.shared = CommonBeginning(folded, typed);
            candidate.length = folded.size();
            candidate.order = order++;
        }
    }
    int best = -1;
    const Candidate* chosen = nullptr;
    // The map runs by position, so the analyser's order has to be compared explicitly, as the last
    // tie-break. For "casas", casa and casar have one reading each and share 4 letters; casa wins
    // with length 4 against 5.
    for (const auto& [position, candidate] : candidates) {
        const bool better = !chosen || candidate.readings > chosen->readings ||
                            (candidate.readings == chosen->readings &&
                             (candidate.shared > chosen->shared ||
                              (candidate.shared == chosen->shared &&
                               (candidate.length < chosen->length ||
                                (candidate.length == chosen->length && candidate.order < chosen->order)))));
        if (better) {
            best = position;
            chosen = &candidate;
        }
    }
    return best;
}

CWordLookup LookUpWord(const CSortedWords& words, std::string_view given,
                       const std::vector<const CLemmaSource*>& analysers)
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

    for (const CLemmaSource* lemmas : analysers) {
        if (!lemmas)
            continue;
        // An analyser none of whose forms is a headword gives -1, and the next one is asked.
        if (const int position = ChooseForm(words, word, *lemmas); position >= 0) {
            result.kind = CWordLookup::Lemma;
            result.position = position;
            return result;
        }
    }

    if (match.beginning >= 0) {
        result.kind = CWordLookup::Beginning;
        result.position = match.beginning;
        return result;
    }
    result.position = InsertionPoint(words, word);
    return result;
}
