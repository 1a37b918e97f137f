#include "inverter.h"

#include "merge/translation_block.h"

#include <cstring>

void InvertInto(const CDirectionStore& from, CDirectionStore& to, CCleanContext& clean)
{
    std::string headword;
    for (const CDirectionStore::CRecord& record : from.Records()) {
        if ((record.order >> 31) != CDirectionStore::kOwnHeadword)
            continue;
        const char* headBlock = BlockOfWord(record.word);
        if (std::strchr(record.word, '|')) {
            std::string translation = record.word;
            ReplaceLookAlikes(translation, '|', clean);
            headBlock = to.StoreTranslation(translation);
        }
        for (CBlockItem item = ReadBlockItem(record.translations); item.kind != 0; item = ReadBlockItem(item.next)) {
            if (item.kind != kInvertible)
                continue;
            if (item.text.find(':') == std::string_view::npos) {
                to.AddRecord(item.text.data(), headBlock, CDirectionStore::kOwnHeadword);
                continue;
            }
            headword.assign(item.text);
            ReplaceLookAlikes(headword, ':', clean);
            if (!headword.empty())
                to.AddHeadword(headword, headBlock, CDirectionStore::kOwnHeadword);
        }
    }
}
