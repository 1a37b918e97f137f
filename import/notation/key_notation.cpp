/*
 * Recognises what a headword may carry besides its word and takes it out. CNotationPieces calls
 * TakePiece at each slash or "[" its caller asked about; that gets the extent from
 * PriorityTagLength or CSlashedFinder::EndAt and widens the token. CleanKeyText first peels labels
 * and tags off the front, then runs through the pieces, counting or handing back what it drops,
 * and lets CloseUpBlanks mend the gaps. EndAt keeps its searches between calls, so positions must
 * not go back.
 */
#include "key_notation.h"

#include "bracket_groups.h"
#include "notation_tokens.h"
#include "text_pieces.h"

#include <cstring>

namespace {

// HTML end tags passed inside one pronunciation at most; a text full of
// them is not searched to its end from each slash.
const int kMostTagsInside = 8;

// Letters only the IPA uses, as UTF-8 texts.
const char* const kIpaLetters[] = {"ˈ", "ˌ", "ː", "ə", "ɪ", "ʊ", "ɛ", "ɔ", "æ", "ɑ", "ɒ", "ʌ", "θ",
                                   "ð", "ŋ", "ʃ", "ʒ", "ɹ", "ɾ", "ɜ", "ɝ", "ɡ", "ɐ", "ʔ", "ɲ", "ʎ",
                                   "ʁ", "ɣ", "χ", "β", "ɕ", "ʑ", "ɨ", "ʉ", "ɯ", "ɤ", "œ", "ɵ"};

bool IsClosingPlace(std::string_view text, std::size_t at)
{
    // The end of the text counts too. In "/dev/null" the second slash is followed by "n", so no
    // piece is taken.
    return at >= text.size() || text[at] == ' ' || text[at] == ',' || text[at] == ';' || text[at] == ')';
}

} // namespace

std::size_t CSlashedFinder::EndAt(std::size_t at)
{
    const std::string_view text = m_text;
    if (text[at] != '/' || (at > 0 && text[at - 1] != ' ' && text[at - 1] != '('))
        return std::string_view::npos;
    if (at + 1 < text.size() && text[at + 1] == '/') {
        // "//…//", maybe with a third slash at either end.
        std::size_t from = at + 2;
        while (from < text.size() && text[from] == '/')
            ++from;
        // A pair found earlier serves as long as it is not before |from|, and once none is found
        // none is looked for again. In "//ab// c", |from| is 2, the pair is at 4 and 6 is
        // returned.
        if (!m_pairSearched || (m_pair != std::string_view::npos && m_pair < from)) {
            m_pair = text.find("//", from);
            m_pairSearched = true;
        }
        if (m_pair == std::string_view::npos)
            return std::string_view::npos;
        std::size_t end = m_pair + 2;
        while (end < text.size() && text[end] == '/')
            ++end;
        return IsClosingPlace(text, end) ? end : std::string_view::npos;
    }
    if (at + 1 >= text.size() || text[at + 1] == ' ')
        return std::string_view::npos;
    std::size_t close = m_slashes.After(at);
    // The slash of an HTML end tag inside: "/ˌaktuˈ<sup>w</sup>alnɨ/".
    for (int tags = 0; close != std::string_view::npos && text[close - 1] == '<' && tags < kMostTagsInside; ++tags)
        close = m_slashes.After(close);
    // Still a "<" here means the tag limit was reached, and then no piece is taken.
    if (close == std::string_view::npos || text[close - 1] == ' ' || text[close - 1] == '<')
        return std::string_view::npos;
    // Cut short by the converter: "/a ,bruʧaˈpelo//".
    std::size_t end = close + 1;
    // Extra slashes belong to the piece: "/ab// c" closes at 3 and ends at 5.
    while (end < text.size() && text[end] == '/')
        ++end;
    return IsClosingPlace(text, end) ? end : std::string_view::npos;
}

void CNotationPieces::TakePiece(CNotationToken& token)
{
    // Stays npos when nothing starts here; the token is then left as one byte and the tokenizer
    // goes on right behind it.
    std::size_t end = std::string_view::npos;
    if (token.kind == CTokenKind::Open) {
        if (const std::size_t tag = PriorityTagLength(m_text, token.at)) {
            token.kind = CTokenKind::Tag;
            end = token.at + tag;
        }
    } else {
        end = m_slashed.EndAt(token.at);
        if (end != std::string_view::npos)
            token.kind = CTokenKind::Slashed;
    }
    if (end != std::string_view::npos) {
        token.text = m_text.substr(token.at, end - token.at);
        // Next has passed just the first byte, so the rest of the piece must be skipped or it
        // would come again as tokens.
        m_tokens.SkipTo(end);
    }
}

bool IsAbbreviationPiece(std::string_view piece)
{
    // A Slashed piece has at least three bytes, so both places exist. A doubled slash at either
    // end makes it a pronunciation, whatever is inside.
    return piece[1] != '/' && piece[piece.size() - 2] != '/' && IsAbbreviation(SlashedInside(piece));
}

bool IsAbbreviation(std::string_view inside)
{
    for (const char* letter : kIpaLetters)
        if (inside.find(letter) != std::string_view::npos)
            return false;
    bool letters = false;
    for (const char c : inside) {
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            return true;
        letters = letters || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
    }
    // A lowercase "haus" gets here with |letters| set and no dot, so it is a pronunciation.
    return inside.ends_with('.') || !letters;
}

std::size_t PriorityTagLength(std::string_view text, std::size_t at)
{
    // JMdict's tags, as its documentation lists them: frequency in one of
    // four word lists, in two bands each, and the rank of 500 words in a
    // newspaper corpus ("nf01" to "nf48").
    static const char* const kTags[] = {"ichi1", "ichi2", "news1", "news2", "spec1", "spec2", "gai1", "gai2"};
    if (text[at] != '[')
        return 0;
    const std::string_view rest = text.substr(at + 1);
    for (const char* tag : kTags) {
        const std::size_t length = std::strlen(tag);
        if (rest.size() > length && rest.substr(0, length) == tag && rest[length] == ']')
            return length + 2;
    }
    const auto isDigit = [](char c) {
        return c >= '0' && c <= '9';
    };
    if (rest.size() > 4 && rest.starts_with("nf") && isDigit(rest[2]) && isDigit(rest[3]) && rest[4] == ']')
        return 6;
    return 0;
}

void CloseUpBlanks(std::string& text)
{
    if (text.find("  ") == std::string::npos && text.find(" )") == std::string::npos &&
        text.find("()") == std::string::npos && Trim(text).size() == text.size())
        return;
    std::string out;
    out.reserve(text.size());
    CNotationTokens tokens(text, TokenClass::Round | TokenClass::Blank);
    for (CNotationToken token; tokens.Next(token);) {
        if (token.kind == CTokenKind::Blank) {
            if (!out.empty() && out.back() != ' ' && out.back() != '(')
                out += ' ';
            continue;
        }
        if (token.kind == CTokenKind::Close) {
            if (!out.empty() && out.back() == ' ')
                out.pop_back();
            // The pair is empty, so both go: "a (  ) b" has become "a (" at this point, turns into
            // "a " and ends as "a b".
            if (!out.empty() && out.back() == '(') {
                out.pop_back();
                continue;
            }
        }
        out.append(token.text);
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\t'))
        out.pop_back();
    text.swap(out);
}

std::size_t EmptyLabelLength(std::string_view text)
{
    if (!text.starts_with("() "))
        return 0;
    const std::size_t word = text.find_first_not_of(' ', 2);
    // Nothing but blanks behind the pair gives 0; "()  x" gives 4.
    return word == std::string_view::npos ? 0 : word;
}

void CleanKeyText(std::string& key, CKeyCleaning& done)
{
    for (std::string_view label;;) {
        if (const std::size_t empty = EmptyLabelLength(key)) {
            key.erase(0, empty);
        } else if (const std::size_t tag = key.empty() ? 0 : PriorityTagLength(key, 0)) {
            const std::size_t word = key.find_first_not_of(' ', tag);
            // A key of tags alone ends up empty, hence the check before the next
            // PriorityTagLength.
            key.erase(0, word == std::string::npos ? key.size() : word);
            ++done.tags;
        } else if (const std::size_t length = LeadingLabel(key, label)) {
            // |label| is a view of |key| and must be copied before the erase.
            done.labels.emplace_back(label);
            key.erase(0, length);
        } else {
            break;
        }
    }
    // |text| and the pieces look into |key|, which must stay unchanged until the last token is
    // read.
    const std::string_view text = key;
    CNotationPieces pieces(text, TokenClass::Slashed | TokenClass::Tag);
    CNotationToken token;
    // Most keys hold no bracket or slash at all.
    do {
        if (!pieces.Next(token)) {
            CloseUpBlanks(key);
            return;
        }
    } while (token.kind == CTokenKind::Text || token.kind == CTokenKind::Close);
    std::string out;
    out.reserve(key.size());
    out.append(text.substr(0, token.at));
    do {
        if (token.kind == CTokenKind::Tag) {
            ++done.tags;
        } else if (token.kind != CTokenKind::Slashed) {
            out.append(token.text);
        } else if (IsAbbreviationPiece(token.text)) {
            done.abbreviations.emplace_back(SlashedInside(token.text));
        } else {
            ++done.pronunciations;
        }
    } while (pieces.Next(token));
    key.swap(out);
    // For "run //rʌn// [news1]" the key is "run  " here and becomes "run", with one pronunciation
    // and one tag counted.
    CloseUpBlanks(key);
}
