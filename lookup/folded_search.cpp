#include "folded_search.h"

#include "text_encoding.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

unsigned char FoldByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return static_cast<unsigned char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
}

std::u32string CodePoints(const QString& text)
{
    const QList<uint> points = text.toUcs4();
    return std::u32string(points.begin(), points.end());
}

// The form texts are compared in: composed, then with full case folding.
// Qt folds one character to one; upper case first brings in the expanding
// mappings (ß to SS, ligatures to their letters).
QString SearchForm(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C).toUpper().toCaseFolded();
}

std::u32string FoldOf(char32_t character)
{
    return CodePoints(QString::fromUcs4(&character, 1).toUpper().toCaseFolded());
}

QString Shown(std::string_view bytes)
{
    if (IsValidUtf8(bytes))
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const std::string utf8 = Windows1252ToUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// For each character that begins the folding of others, those others:
// 's' has 'S', 'ß', 'ſ', 'ﬆ' ...; the character itself is not listed.
// Built once, from the characters that have a case at all.
class CFoldingSources
{
public:
    CFoldingSources()
    {
        for (char32_t c = 0; c < 0x20000; ++c) {
            if (c >= 0xD800 && c < 0xE000)
                continue;
            const QChar::Category category = QChar::category(c);
            const bool cased = category == QChar::Letter_Uppercase || category == QChar::Letter_Lowercase ||
                               category == QChar::Letter_Titlecase || QChar::toUpper(c) != c ||
                               QChar::toCaseFolded(c) != c;
            if (!cased)
                continue;
            const std::u32string folded = FoldOf(c);
            if (folded.size() == 1 && folded[0] == c)
                continue;
            m_sources[folded[0]].push_back(c);
        }
    }

    const std::vector<char32_t>& Of(char32_t first) const
    {
        static const std::vector<char32_t> none;
        const auto found = m_sources.find(first);
        return found == m_sources.end() ? none : found->second;
    }

private:
    std::unordered_map<char32_t, std::vector<char32_t>> m_sources;
};

const CFoldingSources& FoldingSources()
{
    static const CFoldingSources sources;
    return sources;
}

// The byte Windows-1252 has for |character|, or 0.
unsigned char Windows1252Byte(char32_t character)
{
    static const std::unordered_map<char32_t, unsigned char> bytes = [] {
        std::unordered_map<char32_t, unsigned char> table;
        for (int byte = 0x80; byte < 0x100; ++byte)
            table[Windows1252Character(static_cast<unsigned char>(byte))] = static_cast<unsigned char>(byte);
        return table;
    }();
    const auto found = bytes.find(character);
    return found == bytes.end() ? 0 : found->second;
}

// The ways |character| may be written in a headword: in UTF-8, composed
// and decomposed, and in Windows-1252.
std::vector<std::string> Spellings(char32_t character)
{
    std::vector<std::string> spellings;
    std::string utf8;
    AppendUtf8(utf8, character);
    spellings.push_back(utf8);
    if (character < 0x80)
        return spellings;
    if (const unsigned char byte = Windows1252Byte(character))
        spellings.emplace_back(1, static_cast<char>(byte));
    const QString decomposed = QString::fromUcs4(&character, 1).normalized(QString::NormalizationForm_D);
    if (decomposed.size() > 1) {
        const QByteArray bytes = decomposed.toUtf8();
        spellings.emplace_back(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return spellings;
}

// Folded byte comparison of the word's bytes at |at| with |piece|: a word
// that ends first is lower.
int ComparePiece(std::string_view word, std::size_t at, std::string_view piece)
{
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (at + i >= word.size())
            return -1;
        const unsigned char left = FoldByte(word[at + i]);
        const unsigned char right = FoldByte(piece[i]);
        if (left != right)
            return left < right ? -1 : 1;
    }
    return 0;
}

class CFoldedWalk
{
public:
    CFoldedWalk(const CSortedWords& words, std::u32string wanted, const QString& wantedForm)
        : m_words(words), m_wanted(std::move(wanted)), m_wantedForm(wantedForm)
    {
    }

    // Every word in [lo, hi) begins with |bytes| bytes that spell the first
    // |done| characters of the wanted text.
    void Visit(int lo, int hi, std::size_t bytes, std::size_t done)
    {
        if (done == m_wanted.size()) {
            Reached(lo, hi, bytes);
            return;
        }
        const std::u32string_view rest = std::u32string_view(m_wanted).substr(done);
        std::vector<char32_t> characters = {rest.front()};
        const std::vector<char32_t>& others = FoldingSources().Of(rest.front());
        characters.insert(characters.end(), others.begin(), others.end());
        std::vector<std::string> tried;
        for (const char32_t character : characters) {
            const std::u32string folded = FoldOf(character);
            const bool whole = rest.starts_with(folded);
            // The text ends inside the character's folding: "stras" in
            // "Straße". Words there begin with the text, none equals it.
            const bool inside = !whole && std::u32string_view(folded).starts_with(rest);
            if (!whole && !inside)
                continue;
            for (std::string piece : Spellings(character)) {
                std::transform(piece.begin(), piece.end(), piece.begin(), [](char c) { return FoldByte(c); });
                if (std::find(tried.begin(), tried.end(), piece) != tried.end())
                    continue;
                tried.push_back(piece);
                int first = lo;
                int last = hi;
                Narrow(first, last, bytes, piece);
                if (first >= last)
                    continue;
                if (whole)
                    Visit(first, last, bytes + piece.size(), done + folded.size());
                else
                    Reached(first, last, std::string_view::npos);
            }
        }
    }

    const CFoldedMatch& Match() const { return m_match; }

private:
    // Narrows [lo, hi) to the words whose bytes at |at| are |piece|.
    void Narrow(int& lo, int& hi, std::size_t at, std::string_view piece) const
    {
        int low = lo;
        int high = hi;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (ComparePiece(m_words.WordAt(middle), at, piece) < 0)
                low = middle + 1;
            else
                high = middle;
        }
        const int first = low;
        high = hi;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (ComparePiece(m_words.WordAt(middle), at, piece) <= 0)
                low = middle + 1;
            else
                high = middle;
        }
        lo = first;
        hi = low;
    }

    // The words of [lo, hi) begin with the text; the first of them equals
    // it when it is |length| bytes long.
    void Reached(int lo, int hi, std::size_t length)
    {
        // A few words are checked, should the first mix encodings.
        const int checked = std::min(hi, lo + 8);
        for (int position = lo; position < checked; ++position) {
            const std::string_view word = m_words.WordAt(position);
            const QString form = SearchForm(Shown(word));
            if (!form.startsWith(m_wantedForm))
                continue;
            if (m_match.beginning < 0 || position < m_match.beginning)
                m_match.beginning = position;
            if (position == lo && word.size() == length && form.size() == m_wantedForm.size() &&
                (m_match.equal < 0 || position < m_match.equal))
                m_match.equal = position;
            break;
        }
    }

    const CSortedWords& m_words;
    const std::u32string m_wanted;
    const QString m_wantedForm;
    CFoldedMatch m_match;
};

int CompareFolded(std::string_view left, std::string_view right)
{
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (FoldByte(left[i]) != FoldByte(right[i]))
            return FoldByte(left[i]) < FoldByte(right[i]) ? -1 : 1;
    }
    return left.size() < right.size() ? -1 : left.size() > right.size() ? 1 : 0;
}

} // namespace

CFoldedMatch FindFolded(const CSortedWords& words, std::string_view text)
{
    const QString form = SearchForm(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    if (form.isEmpty() || words.Count() == 0)
        return CFoldedMatch();
    CFoldedWalk walk(words, CodePoints(form), form);
    walk.Visit(0, words.Count(), 0, 0);
    return walk.Match();
}

int InsertionPoint(const CSortedWords& words, std::string_view text)
{
    int low = 0;
    int high = words.Count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (CompareFolded(words.WordAt(middle), text) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}
