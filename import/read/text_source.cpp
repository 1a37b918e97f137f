/*
 * Gives text formats the common steps from probe to decoded string. TextBid looks only at the head
 * the probe has read and puts the opened text into the plan; ReadSourceText later takes that head
 * and reads on from the same descriptor to the end. That uses up the opened text, so it can run
 * only once per source. The string it returns is UTF-8 without a byte order mark.
 */
#include "text_source.h"

#include "import_error.h"
#include "read/source_probe.h"
#include "text_encoding.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

// Text sources are read whole; a larger one is no dictionary anyone has.
const std::size_t kMaxTextSize = std::size_t(2) << 30;

} // namespace

COpenedText::~COpenedText()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

std::string ReadSourceText(COpenedText& source, CImportStats& stats)
{
    std::string text = std::move(source.head);
    while (!source.ended) {
        const std::size_t size = text.size();
        // The buffer at least doubles, and grows by no less than 64 KiB, so that a large text is
        // copied few times: 100,000 bytes become 200,000.
        text.resize(size + std::max<std::size_t>(size, 1 << 16));
        const ssize_t n = ::read(source.descriptor, text.data() + size, text.size() - size);
        if (n < 0 && errno == EINTR) {
            // Takes back the room just added, whose zero bytes would otherwise count as text on
            // the next turn.
            text.resize(size);
            continue;
        }
        if (n < 0)
            throw CImportError(source.path, "read error: " + ErrnoText(errno));
        text.resize(size + static_cast<std::size_t>(n));
        source.ended = n == 0;
        if (text.size() > kMaxTextSize)
            throw CImportError(source.path, "larger than 2 GiB, more than a text dictionary can be");
    }
    const bool marked = text.starts_with("\xEF\xBB\xBF");
    if (marked)
        text.erase(0, 3);
    std::size_t bad = 0;
    if (IsValidUtf8(text, &bad))
        return text;
    if (marked) {
        std::uint64_t line = 1;
        for (std::size_t i = 0; i < bad; ++i)
            line += text[i] == '\n' || (text[i] == '\r' && text[i + 1] != '\n');
        throw CImportError(source.path, CFilePosition::Line(line),
                           "bad UTF-8 (byte " + std::to_string(bad) + ") in a text marked as UTF-8");
    }
    // Line by line: no character of UTF-8 holds a line feed or a carriage
    // return, so each piece between them is one or the other encoding.
    // The lines before the first bad byte are UTF-8.
    std::size_t start = bad;
    while (start > 0 && text[start - 1] != '\n' && text[start - 1] != '\r')
        --start;
    std::string decoded;
    // A Windows-1252 byte above ASCII takes two or three bytes in UTF-8, hence the spare eighth.
    decoded.reserve(text.size() + text.size() / 8);
    decoded.append(text, 0, start);
    std::uint64_t line = 1;
    for (std::size_t i = 0; i < start; ++i)
        line += text[i] == '\n' || (text[i] == '\r' && text[i + 1] != '\n');
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view piece(text.data() + start, end - start);
        if (IsValidUtf8(piece)) {
            decoded.append(piece);
        } else {
            decoded += Windows1252ToUtf8(piece);
            stats.Count(CChange::LinesReadAsWindows1252, "at line " + std::to_string(line));
        }
        if (end == text.size())
            break;
        decoded += text[end];
        // The CR of a CR LF adds nothing; its line feed, found on the next turn, does.
        line += text[end] == '\n' || end + 1 == text.size() || text[end + 1] != '\n';
        start = end + 1;
    }
    return decoded;
}

CBid TextBid(CSourceProbe& probe, int score, bool (*looksLike)(const std::string& head))
{
    CBid bid;
    const std::shared_ptr<COpenedText> text = probe.Text();
    if (text && looksLike(text->head)) {
        bid.score = score;
        bid.plan.path = probe.Argument();
        bid.plan.text = text;
    }
    return bid;
}

CSourceInfo TextSourceInfo(const std::string& path)
{
    CSourceInfo info;
    info.shortName = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    const std::size_t dot = info.shortName.rfind('.');
    // A dot in first place is kept: "/lists/de-en.txt" gives "de-en", but ".tsv" stays whole.
    if (dot != std::string::npos && dot > 0)
        info.shortName.resize(dot);
    LanguagesFromCodes(info, info.shortName);
    // A list of words and their translations.
    info.pairsLanguages = true;
    return info;
}

bool AnyHeadLine(const std::string& head, bool (*test)(std::string_view))
{
    CTextLines lines(head);
    std::string_view line;
    int seen = 0;
    while (seen < 200 && lines.Next(line)) {
        if (line.empty() || line.front() == '#')
            continue;
        // Only lines that reach the test count towards the 200, so a long comment header does not
        // use them up.
        ++seen;
        if (test(line))
            return true;
    }
    return false;
}
