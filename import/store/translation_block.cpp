#include "translation_block.h"

#include <cstring>

namespace {

void AppendLength(std::string& out, std::size_t length)
{
    while (length >= 0x80) {
        out += static_cast<char>(0x80 | (length & 0x7F));
        length >>= 7;
    }
    out += static_cast<char>(length);
}

std::size_t ReadLength(const char*& at)
{
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if (byte < 0x80)
            return length;
    }
}

std::size_t LengthSize(std::size_t length)
{
    std::size_t size = 1;
    for (; length >= 0x80; length >>= 7)
        ++size;
    return size;
}

} // namespace

CBlockItem ReadBlockItem(const char* at)
{
    CBlockItem item{*at, {}, 0, nullptr, nullptr};
    if (item.kind == 0)
        return item;
    ++at;
    const std::size_t textLength = ReadLength(at);
    item.text = std::string_view(at, textLength);
    at += textLength + 1;
    if (item.kind == kTranslationLine) {
        item.wordCount = ReadLength(at);
        item.words = at;
        for (std::size_t i = 0; i < item.wordCount; ++i)
            at = ReadBlockWord(at).next;
    }
    item.next = at;
    return item;
}

CBlockWord ReadBlockWord(const char* at)
{
    CBlockWord word;
    const std::size_t textLength = ReadLength(at);
    word.text = std::string_view(at, textLength);
    at += textLength + 1;
    const std::size_t leadLength = ReadLength(at);
    word.lead = std::string_view(at, leadLength);
    word.next = at + leadLength;
    return word;
}

void AppendBlockItem(std::string& out, char kind, std::string_view text, std::size_t wordCount)
{
    out += kind;
    AppendLength(out, text.size());
    out.append(text);
    out += '\0';
    if (kind == kTranslationLine)
        AppendLength(out, wordCount);
}

void AppendBlockWord(std::string& out, std::string_view text, std::string_view lead)
{
    AppendLength(out, text.size());
    out.append(text);
    out += '\0';
    AppendLength(out, lead.size());
    out.append(lead);
}

const char* BlockOfWord(const char* word)
{
    return word - 1 - LengthSize(std::strlen(word));
}
