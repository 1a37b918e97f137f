// How the words of running text fare when typed into the word list as they
// stand: of the occurrences whose dictionary form (judged by an analyser,
// see lookup_text.py) is a headword, how many reach that entry, how many
// land on another word and how many are reported not found: as the window
// looks up (Hunspell's forms, then Apertium's), with Hunspell's alone, and
// without an analyser, as the window searched before (a word equal to the
// text, else the first that begins with it). Where the judge is Apertium,
// the first of these is judged by one of the window's own analysers; the
// second is the figure an independent judge gives.
//
//   lookup_on_text DIRECTION_FILE LANGUAGE TEXT_TSV [MISSES_TSV [SAMPLE_TSV N]]
//
// TEXT_TSV is lookup_text.py's output. MISSES_TSV, when given, gets each
// distinct word that misses its entry with the window's order: the word,
// its occurrences, what it reached, the judged forms and Hunspell's.
// SAMPLE_TSV gets every Nth judged distinct word, for lookup_window.sh to
// type into the real window: the word, where it lands here (reached,
// other, notfound) and the first translation of the entry it lands on.

#include "apertium_lemmas.h"
#include "dictionary.h"
#include "folded_search.h"
#include "hunspell_lemmas.h"
#include "sorted_words.h"
#include "word_lookup.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Tally
{
    long reached = 0;
    long other = 0;
    long notFound = 0;

    void Add(int outcome, long count) { (outcome == 0 ? reached : outcome == 1 ? other : notFound) += count; }
};

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

double Share(long part, long whole)
{
    return whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: lookup_on_text DIRECTION_FILE LANGUAGE TEXT_TSV [MISSES_TSV]\n");
        return 2;
    }
    CDictionary dictionary;
    if (!dictionary.LoadFile(argv[1]))
        return 1;
    const CDictionaryWords words(dictionary);
    const auto analyser = CHunspellLemmas::ForLanguage(argv[2]);
    if (!analyser)
        std::fprintf(stderr, "lookup_on_text: no Hunspell dictionary for %s; measuring without one\n", argv[2]);
    const auto apertium = CApertiumLemmas::ForLanguage(argv[2]);
    std::vector<const CLemmaSource*> window;
    for (const CLemmaSource* source :
         {static_cast<const CLemmaSource*>(analyser.get()), static_cast<const CLemmaSource*>(apertium.get())})
        if (source)
            window.push_back(source);
    std::ifstream text(argv[3]);
    std::ofstream misses;
    if (argc > 4)
        misses.open(argv[4]);
    std::ofstream sample;
    const long every = argc > 6 ? std::stol(argv[6]) : 0;
    if (every > 0)
        sample.open(argv[5]);
    long distinctJudged = 0;

    long occurrences = 0;
    long unknownToJudge = 0;
    long missingHeadword = 0;
    long judged = 0;
    Tally now;
    Tally hunspellAlone;
    Tally before;
    long analyserGaveNone = 0;
    long choseAnother = 0;
    for (std::string line; std::getline(text, line);) {
        const std::vector<std::string> fields = Split(line, '\t');
        if (fields.size() < 2)
            continue;
        const std::string& word = fields[0];
        const long count = std::stol(fields[1]);
        occurrences += count;
        const std::vector<std::string> forms = fields.size() > 2 ? Split(fields[2], '|') : std::vector<std::string>();
        if (forms.empty()) {
            unknownToJudge += count;
            continue;
        }
        // The entries the occurrence may rightly reach: its judged forms, and
        // the word itself where the dictionary has it as it stands.
        std::set<int> entries;
        for (const std::string& form : forms)
            if (const int position = FindFolded(words, form).equal; position >= 0)
                entries.insert(position);
        if (entries.empty()) {
            missingHeadword += count;
            continue;
        }
        if (const int position = FindFolded(words, word).equal; position >= 0)
            entries.insert(position);
        judged += count;

        const auto outcome = [&](const CWordLookup& found) {
            if (found.kind == CWordLookup::NotFound)
                return 2;
            return entries.count(found.position) ? 0 : 1;
        };
        const CWordLookup withAnalyser = LookUpWord(words, word, window);
        const int result = outcome(withAnalyser);
        hunspellAlone.Add(outcome(LookUpWord(words, word, analyser.get())), count);
        if (every > 0 && distinctJudged++ % every == 0) {
            std::string first;
            if (withAnalyser.kind != CWordLookup::NotFound) {
                dictionary.SelectEntry(withAnalyser.position);
                if (char* translation = dictionary.CopyTranslation(0)) {
                    first = translation;
                    std::free(translation);
                }
            }
            static const char* const kOutcomes[] = {"reached", "other", "notfound"};
            sample << word << '\t' << kOutcomes[result] << '\t' << first << '\n';
        }
        now.Add(result, count);
        before.Add(outcome(LookUpWord(words, word, nullptr)), count);
        if (result == 0)
            continue;
        std::vector<std::string> lemmas;
        for (const CLemmaSource* source : window)
            for (const std::string& lemma : source->Lemmas(word))
                lemmas.push_back(lemma);
        bool analyserHadIt = false;
        for (const std::string& lemma : lemmas)
            if (const int position = FindFolded(words, lemma).equal; position >= 0 && entries.count(position))
                analyserHadIt = true;
        (analyserHadIt ? choseAnother : analyserGaveNone) += count;
        if (misses.is_open()) {
            std::string reached = withAnalyser.kind == CWordLookup::NotFound
                                      ? "(not found)"
                                      : std::string(words.WordAt(withAnalyser.position));
            std::string hunspell;
            for (const std::string& lemma : lemmas)
                hunspell += (hunspell.empty() ? "" : "|") + lemma;
            misses << word << '\t' << count << '\t' << reached << '\t' << fields[2] << '\t' << hunspell << '\n';
        }
    }
    std::printf("%s: %ld occurrences, %ld unknown to the judge, %ld whose forms are no headword, %ld judged\n", argv[2],
                occurrences, unknownToJudge, missingHeadword, judged);
    std::printf("  the window (%s): reached %ld (%.1f%%), another word %ld (%.1f%%), not found %ld (%.1f%%)\n",
                apertium ? "Hunspell, then Apertium" : "Hunspell", now.reached, Share(now.reached, judged), now.other,
                Share(now.other, judged), now.notFound, Share(now.notFound, judged));
    std::printf("  Hunspell alone: reached %ld (%.1f%%), another word %ld (%.1f%%), not found %ld (%.1f%%)\n",
                hunspellAlone.reached, Share(hunspellAlone.reached, judged), hunspellAlone.other,
                Share(hunspellAlone.other, judged), hunspellAlone.notFound, Share(hunspellAlone.notFound, judged));
    std::printf("  as before:     reached %ld (%.1f%%), another word %ld (%.1f%%), not found %ld (%.1f%%)\n",
                before.reached, Share(before.reached, judged), before.other, Share(before.other, judged),
                before.notFound, Share(before.notFound, judged));
    std::printf(
        "  the window's misses: its analysers gave none of the judged forms %ld, gave one but another was chosen %ld\n",
        analyserGaveNone, choseAnother);
    return 0;
}
