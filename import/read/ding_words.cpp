#include "ding_words.h"

#include "labels.h"
#include "text_pieces.h"

CDingWord ParseDingWord(std::string_view text)
{
    CDingWord word;
    std::string bare;
    CNextByte braces(text, '}');
    CNextByte brackets(text, ']');
    CNextByte angles(text, '>');
    CNextByte slashes(text, '/');
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '{' || c == '[') {
            const std::size_t end = (c == '{' ? braces : brackets).After(i);
            if (end != std::string_view::npos) {
                const std::string_view inside = Trim(text.substr(i + 1, end - i - 1));
                if (!inside.empty()) {
                    if (c == '{' && (inside == "v" || inside == "vi" || inside == "vt" || inside == "vr"))
                        word.verb = true;
                    AppendLabel(word.label, c == '{' ? CLabelKind::Grammar : CLabelKind::Usage, inside);
                }
                bare += ' ';
                i = end + 1;
                continue;
            }
        }
        // "<variant>" and "/abbreviation/" after a blank.
        if ((c == '<' || c == '/') && i > 0 && text[i - 1] == ' ') {
            const std::size_t end = (c == '<' ? angles : slashes).After(i);
            if (end != std::string_view::npos && end > i + 1 && text[i + 1] != ' ' && text[end - 1] != ' ' &&
                (end + 1 == text.size() || text[end + 1] == ' ')) {
                (c == '<' ? word.variants : word.abbreviations).emplace_back(text.substr(i + 1, end - i - 1));
                i = end + 1;
                continue;
            }
        }
        bare += c;
        ++i;
    }
    word.bare = Tidy(bare);
    return word;
}

void AddDingKeys(const CDingWord& headword, CEntry& entry)
{
    for (const std::string& abbreviation : headword.abbreviations)
        entry.AddAbbreviation(abbreviation);
    for (const std::string& variant : headword.variants)
        entry.AddKey(variant, CKeyKind::Variant);
}

void SetTranslationWord(const CDingWord& word, CEntryWord& out)
{
    out.text = word.bare;
    out.label = word.label;
    for (const std::string& abbreviation : word.abbreviations)
        AppendLabel(out.label, CLabelKind::Note, abbreviation);
    for (const std::string& variant : word.variants)
        AppendLabel(out.label, CLabelKind::Variant, variant);
}
