#include "text_codec.h"

#include <QStringDecoder>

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

} // namespace

QString DecodeText(const char* bytes, std::size_t length)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes, static_cast<qsizetype>(length)));
    if (!utf8.hasError())
        return text;
    return DecodeWindows1252(bytes, length);
}

QString DecodeText(const std::string& bytes)
{
    return DecodeText(bytes.data(), bytes.size());
}

std::string EncodeText(const QString& text)
{
    return text.toUtf8().toStdString();
}
