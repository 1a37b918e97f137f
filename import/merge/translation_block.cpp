/*
 * Writes and reads the items of a translation block, the two sides mirroring each other field by
 * field. AppendBlockItem leaves the closing zero byte to its caller; without it a reader would run
 * on past the last item.
 */
#include "translation_block.h"

#include <cstring>

namespace {

void AppendLength(std::string& out, std::size_t length)
{
    // A set top bit says that more bytes follow: 300 is written as AC 02, since 300 = 2 * 128 +
    // 44.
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
    CBlockItem item{*at, {}, {}, nullptr};
    if (item.kind == 0)
        return item;
    ++at;
    const std::size_t textLength = ReadLength(at);
    item.text = std::string_view(at, textLength);
    at += textLength + 1;
    const std::size_t labelLength = ReadLength(at);
    item.label = std::string_view(at, labelLength);
    item.next = at + labelLength;
    return item;
}

void AppendBlockItem(std::string& out, char kind, std::string_view text, std::string_view label)
{
    out += kind;
    AppendLength(out, text.size());
    out.append(text);
    out += '\0';
    AppendLength(out, label.size());
    out.append(label);
}

const char* BlockOfWord(const char* word)
{
    // Steps back over the length and the kind byte: 2 bytes for a word of 5, 3 for one of 200.
    // strlen gives the stored length only as long as the text holds no NUL.
    return word - 1 - LengthSize(std::strlen(word));
}
