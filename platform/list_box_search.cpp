#include "list_box_search.h"

#include "list_box_rows.h"
#include "text_codec.h"
#include "win_messages.h"

#include <QApplication>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

unsigned char Folded(char c)
{
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

bool IsAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// |item| begins with |prefix|, the letters A to Z compared without regard
// to case; |prefix| is already in lower case. The length of an ASCII item
// is that of its folded form, so equality is a prefix of the same length.
bool StartsWithFolded(std::string_view item, const std::string& prefix)
{
    if (item.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (Folded(item[i]) != static_cast<unsigned char>(prefix[i]))
            return false;
    }
    return true;
}

// Text as type-to-find compares it: composed, with full Unicode case
// folding, so that "übung" finds "Übung" and "STRASSE" finds "Straße".
// Qt's own folding maps one character to one; upper case first brings in
// the expanding mappings (ß to SS, ligatures to their letters).
QString SearchForm(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C).toUpper().toCaseFolded();
}

// Whether an item that is not plain ASCII may begin with |wanted| (in its
// search form), judged from its first bytes, so that most items of a German
// or French list are never decoded. A first ASCII character stays ASCII,
// folded, unless a combining mark after it makes another character of it,
// one that is not ASCII.
bool MayBeginWith(std::string_view item, const QString& wanted)
{
    const auto first = static_cast<unsigned char>(item[0]);
    if (first & 0x80)
        return true;
    if (wanted.front().unicode() < 0x80)
        return Folded(item[0]) == wanted.front().unicode();
    const bool standsAlone = item.size() == 1 || !(static_cast<unsigned char>(item[1]) & 0x80);
    return !standsAlone;
}

// A pasted text longer than this is cut: no headword is so long.
const qsizetype kPastedAtMost = 1000;

// The row to go to for the owner's |answer|: the row it names, -1 when it
// has done what there was to do, or |search|'s when it leaves it to the list.
int Answered(LRESULT answer, const std::function<int()>& search)
{
    if (answer == TTI_HANDLED)
        return -1;
    if (answer < 0)
        return search();
    return static_cast<int>(answer);
}

} // namespace

int ListBoxTypeToFind::Paste(const QString& clipboard, int current, const ListBoxRows& rows, const Owner& owner)
{
    const QString text = clipboard.section(QLatin1Char('\n'), 0, 0).left(kPastedAtMost).trimmed();
    m_prefix.clear();
    m_sinceLastKey.invalidate();
    if (text.isEmpty())
        return -1;
    return Answered(owner(text, true), [&] { return Search(SearchForm(text), true, false, current, rows); });
}

int ListBoxTypeToFind::Type(const QString& typed, int current, const ListBoxRows& rows, const Owner& owner)
{
    if (typed.isEmpty())
        return -1;
    if (!m_sinceLastKey.isValid() || m_sinceLastKey.elapsed() > QApplication::keyboardInputInterval())
        m_prefix.clear();
    m_sinceLastKey.start();
    bool fresh = m_prefix.isEmpty();
    m_prefix += typed;
    // The same letter typed again and again steps through the items
    // that begin with it.
    QString wanted = SearchForm(m_prefix);
    if (wanted.size() > 1 && wanted.count(wanted.front()) == wanted.size()) {
        wanted.truncate(1);
        fresh = true;
    }
    // Stepping through the items that begin with one letter looks for
    // nothing equal to it, and is the list's own.
    const bool stepping = wanted.size() == 1 && m_prefix.size() > 1;
    const auto search = [&] {
        return Search(wanted, fresh, stepping, current, rows);
    };
    return stepping ? search() : Answered(owner(m_prefix, false), search);
}

int ListBoxTypeToFind::Search(const QString& wanted, bool fresh, bool stepping, int current, const ListBoxRows& rows)
{
    const int count = rows.Count();
    if (count == 0)
        return -1;
    // A new search starts after the current item, so that typing the
    // same letter again moves on; a longer prefix may stay on it.
    const int start = (fresh ? current + 1 : std::max(current, 0)) % count;
    // Items are compared as they are shown, decoded. An item of plain
    // ASCII folds to ASCII, letter by letter: it is compared as bytes,
    // which keeps a search through a million English words quick. One
    // pass finds the first equal item and notes the first that begins
    // with the text on the way.
    const bool wantedIsAscii = IsAscii(wanted);
    const std::string asciiWanted = wantedIsAscii ? wanted.toStdString() : std::string();
    const char16_t wantedFront = wanted.front().unicode();
    int firstBeginning = -1;
    int position = start;
    const int equal = rows.FindFrom(start, [&](const char* text) {
        const int here = position;
        position = position + 1 == count ? 0 : position + 1;
        // Most rows are told apart by their first bytes: one that begins
        // with an ASCII character other than the text's first, folded,
        // neither is nor begins with the text, and when the text begins
        // with a character beyond ASCII neither does one whose first two
        // characters are ASCII (see MayBeginWith).
        const auto first = static_cast<unsigned char>(text[0]);
        if (!(first & 0x80)) {
            if (wantedFront < 0x80 ? Folded(text[0]) != wantedFront
                                   : first == 0 || !(static_cast<unsigned char>(text[1]) & 0x80))
                return false;
        }
        const std::string_view item(text);
        bool begins = false;
        bool same = false;
        if (IsAscii(item)) {
            begins = wantedIsAscii && StartsWithFolded(item, asciiWanted);
            same = begins && item.size() == asciiWanted.size();
        } else if (MayBeginWith(item, wanted)) {
            const QString shown = SearchForm(DecodeText(item.data(), item.size()));
            begins = shown.startsWith(wanted);
            same = begins && shown.size() == wanted.size();
        }
        if (begins && firstBeginning < 0)
            firstBeginning = here;
        return begins && (stepping || same);
    });
    return equal >= 0 ? equal : firstBeginning;
}
