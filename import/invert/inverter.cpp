/*
 * Turns a direction round: the outer loop takes records of |from|, the inner ones the words of
 * their translations, which are filed in |to| with a line showing the record's headword. Where
 * nothing has to change, key and line are the texts of |from|; a label, stress mark, colon or bar
 * makes a new one necessary.
 */
#include "inverter.h"

#include "labels.h"
#include "look_alikes.h"
#include "notation/phrase_words.h"
#include "notation/stress_marks.h"
#include "store/translation_block.h"

#include <cstring>

void InvertInto(const CDirectionStore& from, CDirectionStore& to, CImportStats& stats)
{
    std::string scratch;
    std::string headword;
    std::string line;
    for (const CDirectionStore::CRecord& record : from.Records()) {
        if (RankOf(record.order) != kOwnHeadword || IsAlternative(record.order))
            continue;
        const char* headBlock = BlockOfWord(record.word);
        // Done once per record, so its words share one stored line.
        if (std::strchr(record.word, '|')) {
            line = record.word;
            ReplaceLookAlikes(line, '|', stats, scratch);
            headBlock = to.StoreLine(line);
        }
        for (CBlockItem item = FirstBlockItem(record.translations); item.kind != 0; item = NextBlockItem(item)) {
            const char* at = item.words;
            for (std::size_t i = 0; i < item.wordCount; ++i) {
                const CBlockWord word = ReadBlockWord(at);
                at = word.next;
                // A label that stood before the word goes with the line,
                // and so does the word's spelling with stress marks, which a
                // reader does not type (as the clean stage does).
                const char* block = headBlock;
                const bool stressed = HasStressMarks(word.text);
                if (!word.lead.empty() || stressed) {
                    // Starts from the block's text, not record.word, to keep a replaced bar.
                    // Headword "Haus" and lead "old" give "Haus old".
                    line.assign(FirstBlockItem(headBlock).text);
                    if (!word.lead.empty())
                        line.append(" ").append(word.lead);
                    if (stressed) {
                        AppendLabel(line, CLabelKind::Note, word.text);
                        stats.Count(CChange::StressMarksLeftOut);
                    }
                    block = to.StoreLine(line);
                }
                std::string_view filed = word.text;
                if (!stressed && word.text.find(':') == std::string_view::npos) {
                    // No length is passed, so the word's text must end in a NUL.
                    to.AddRecord(word.text.data(), block, kOwnHeadword);
                } else {
                    LeaveOutStressMarks(word.text, headword);
                    ReplaceLookAlikes(headword, ':', stats, scratch);
                    // A word of nothing but stress marks leaves no key to file.
                    if (!headword.empty())
                        to.AddHeadword(headword, block, kOwnHeadword);
                    filed = headword;
                }
                // As the clean stage does for a source's own headwords.
                if (const std::string_view verb = WordOfPhrase(filed); !verb.empty()) {
                    to.AddHeadword(verb, block, kOtherKey);
                    stats.Count(CChange::PhraseWordsMadeHeadwords);
                }
            }
        }
    }
}
