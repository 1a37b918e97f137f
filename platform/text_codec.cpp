#include "text_codec.h"

#include "text_encoding.h"

#include <cstring>

namespace {

QString DecodeWindows1252(const char* bytes, std::size_t length)
{
    QString text;
    text.reserve(static_cast<qsizetype>(length));
    for (std::size_t i = 0; i < length; ++i)
        text.append(QChar(static_cast<char16_t>(Windows1252Character(static_cast<unsigned char>(bytes[i])))));
    return text;
}

// How a line reads as UTF-8, one character at a time.
struct Utf8Reading
{
    std::size_t sequences = 0; // valid characters of two to four bytes
    std::size_t cuts = 0;      // characters missing their first or last bytes
    bool foreign = false;      // anything else that is not UTF-8
};

bool IsContinuation(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xC0;
}

// Calls |character| with each ASCII byte or whole sequence of the line and
// |cut| for each character cut short (a run of continuation bytes that
// opens the line, or a lead byte with too few of its bytes). Stops at
// anything else and returns false.
template <typename Character, typename Cut>
bool ReadUtf8(const unsigned char* text, std::size_t length, Character character, Cut cut)
{
    std::size_t i = 0;
    if (length > 0 && IsContinuation(text[0])) {
        while (i < length && i < 3 && IsContinuation(text[i]))
            ++i;
        cut(0);
    }
    while (i < length) {
        const CUtf8Sequence sequence = MeasureUtf8Sequence(text + i, length - i);
        if (sequence.length == 0)
            return false;
        if (sequence.fitting == sequence.length)
            character(i, sequence.length);
        else if (i + sequence.fitting == length || !IsContinuation(text[i + sequence.fitting]))
            cut(i);
        else
            return false;
        i += sequence.fitting;
    }
    return true;
}

// One line, without its line feed. UTF-8 when it is; UTF-8 with each cut
// character shown as U+FFFD when it holds more whole characters beyond
// ASCII than cut ones, which happens where a length limit fell inside a
// character; Windows-1252 otherwise.
QString DecodeLine(const char* bytes, std::size_t length)
{
    const auto* text = reinterpret_cast<const unsigned char*>(bytes);
    Utf8Reading reading;
    reading.foreign = !ReadUtf8(
        text, length, [&](std::size_t, std::size_t sequence) { reading.sequences += sequence > 1; },
        [&](std::size_t) { ++reading.cuts; });
    if (reading.foreign || reading.cuts > reading.sequences)
        return DecodeWindows1252(bytes, length);
    if (reading.cuts == 0)
        return QString::fromUtf8(bytes, static_cast<qsizetype>(length));
    QString shown;
    shown.reserve(static_cast<qsizetype>(length));
    ReadUtf8(
        text, length,
        [&](std::size_t at, std::size_t sequence) {
            shown.append(QString::fromUtf8(bytes + at, static_cast<qsizetype>(sequence)));
        },
        [&](std::size_t) { shown.append(QChar(QChar::ReplacementCharacter)); });
    return shown;
}

} // namespace

QString DecodeText(const char* bytes, std::size_t length)
{
    QString text;
    std::size_t start = 0;
    while (start < length) {
        const void* feed = std::memchr(bytes + start, '\n', length - start);
        const std::size_t end = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - bytes) : length;
        text += DecodeLine(bytes + start, end - start);
        if (feed)
            text += QLatin1Char('\n');
        start = end + 1;
    }
    return text;
}

QString DecodeText(const std::string& bytes)
{
    return DecodeText(bytes.data(), bytes.size());
}

std::string EncodeText(const QString& text)
{
    return text.toUtf8().toStdString();
}
