#include "text_codec.h"

#include <cstring>

namespace {

// The characters of 0x80 to 0x9F in Windows-1252; the five bytes it leaves
// undefined keep their own code points, as the original platform does.
const char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString DecodeWindows1252(const char* bytes, std::size_t length)
{
    QString text;
    text.reserve(static_cast<qsizetype>(length));
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        text.append(QChar(byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char16_t(byte)));
    }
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

// The length of the sequence a lead byte starts, and the range its second
// byte must lie in (which rules out overlong forms, surrogates and code
// points past U+10FFFF); 0 for a byte that cannot lead one.
std::size_t SequenceLength(unsigned char lead, unsigned char* low, unsigned char* high)
{
    *low = 0x80;
    *high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (lead == 0xE0)
            *low = 0xA0;
        else if (lead == 0xED)
            *high = 0x9F;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (lead == 0xF0)
            *low = 0x90;
        else if (lead == 0xF4)
            *high = 0x8F;
        return 4;
    }
    return 0;
}

// The bytes of the sequence at |text| that fit it: its length when whole,
// fewer when it was cut short.
std::size_t FittingBytes(const unsigned char* text, std::size_t available, std::size_t length, unsigned char low,
                         unsigned char high)
{
    std::size_t fitting = 1;
    while (fitting < length && fitting < available) {
        const unsigned char byte = text[fitting];
        const bool fits = fitting == 1 ? byte >= low && byte <= high : IsContinuation(byte);
        if (!fits)
            break;
        ++fitting;
    }
    return fitting;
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
        unsigned char low;
        unsigned char high;
        const std::size_t sequence = text[i] < 0x80 ? 1 : SequenceLength(text[i], &low, &high);
        if (sequence == 0)
            return false;
        const std::size_t fitting = sequence == 1 ? 1 : FittingBytes(text + i, length - i, sequence, low, high);
        if (fitting == sequence)
            character(i, sequence);
        else if (i + fitting == length || !IsContinuation(text[i + fitting]))
            cut(i);
        else
            return false;
        i += fitting;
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
