#include "inverter.h"

#include "look_alikes.h"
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
                // A label that stood before the word goes with the line.
                const char* block = headBlock;
                if (!word.lead.empty()) {
                    line.assign(FirstBlockItem(headBlock).text).append(" ").append(word.lead);
                    block = to.StoreLine(line);
                }
                if (word.text.find(':') == std::string_view::npos) {
                    to.AddRecord(word.text.data(), block, kOwnHeadword);
                    continue;
                }
                headword.assign(word.text);
                ReplaceLookAlikes(headword, ':', stats, scratch);
                if (!headword.empty())
                    to.AddHeadword(headword, block, kOwnHeadword);
            }
        }
    }
}
