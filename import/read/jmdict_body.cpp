// The Japanese FreeDict databases, made from JMdict:
//
//    [ichi1]  [news1]  犬 /…/, 狗 /…/,  [ichi1] いぬ /ˈinɯᵝ/    forms
//   1. (noun (common) (futsuumeishi))            a sense, its part of speech
//   dog (Canis (lupus) familiaris)               its words
//   2. snoop (i.e. a detective, a spy, etc.)     a sense with its words
//    (also 〜)                                   a note on the sense
//    [computer terminology] beta version         a field label, then words
//   {内・うち・4}                                 a cross-reference
//            Note: derogatoryloser, asshole      JMdict's label, glued to
//                                                the words it labels
//
// Every form is a headword of equal standing. Japanese–German writes all
// senses on one line, numbered in parentheses, each word with its gender:
// "(1) (m) Hund, (f) Hündin, (2) (m) Spion, (3) (als Präfix) unwürdig".

#include "freedict_body.h"

#include "labels.h"
#include "notation/bracket_groups.h"
#include "notation/freedict_notation.h"
#include "notation/sense_numbers.h"
#include "text_lines.h"
#include "text_pieces.h"

#include <cstring>

namespace {

// JMdict's labels, which its converter glues to the words after them.
const char* const kLabels[] = {
    "word usually written using kana alone",
    "word usually written using kanji alone",
    "honorific or respectful (sonkeigo) language",
    "humble (kenjougo) language",
    "polite (teineigo) language",
    "onomatopoeic or mimetic word",
    "vulgar expression or word",
    "female term or language",
    "male term or language",
    "jocular, humorous term",
    "rude or X-rated term",
    "formal or literary term",
    "idiomatic expression",
    "children's language",
    "familiar language",
    "historical term",
    "obsolete term",
    "obscure term",
    "poetical term",
    "colloquialism",
    "Internet slang",
    "abbreviation",
    "manga slang",
    "euphemistic",
    "yojijukugo",
    "derogatory",
    "dated term",
    "quotation",
    "sensitive",
    "archaism",
    "aphorism",
    "proverb",
    "slang",
    "rare",
};

bool IsWholeGroup(std::string_view text)
{
    return !text.empty() && GroupLength(text, CBracket::Round) == text.size();
}

// A line of words: "dog (Canis (lupus) familiaris)", or Japanese–German's
// "(1) (m) Hund, (f) Hündin, (2) (m) Spion", where a number in parentheses
// starts a sense and a gender before a word is its label. The words go to
// the sense at hand while it has none, else to a new one, which takes the
// labels and notes met before it.
void AddWordsLine(std::string_view line, CEntry& entry, CSense*& sense, std::string& labels, std::string& notes)
{
    CSense items;
    AddFreeDictWords(line, items);
    bool open = sense && sense->kind == CSenseKind::Translation && sense->words.Empty();
    for (const CEntryWord& item : items.words) {
        std::string_view text = Trim(item.text);
        const std::size_t group = GroupLength(text, CBracket::Round);
        const bool number = group > 2 && text[1] >= '0' && text[1] <= '9';
        if (number || !open) {
            sense = &entry.senses.Add();
            sense->labels.swap(labels);
            sense->notes.swap(notes);
            labels.clear();
            notes.clear();
            open = true;
        }
        if (number) {
            text = Trim(text.substr(group));
            // A label right after the number is the sense's; the number may
            // stand alone ("(1), dog").
            const std::size_t label = GroupLength(text, CBracket::Round);
            const std::string_view inside = label > 0 ? text.substr(1, label - 2) : std::string_view();
            if (label > 0 && label < text.size() && inside != "m" && inside != "f" && inside != "n") {
                AddNote(sense->notes, inside);
                text = Trim(text.substr(label));
            }
        }
        if (text.empty())
            continue;
        CEntryWord& word = sense->words.Add();
        const std::size_t gender = GroupLength(text, CBracket::Round);
        if (gender == 3 && gender < text.size() && (text[1] == 'm' || text[1] == 'f' || text[1] == 'n')) {
            word.label.assign(text.substr(0, gender));
            text = Trim(text.substr(gender));
        }
        word.text.assign(text);
    }
}

// A JMdict note: its label, with a parenthesis that follows it directly
// ("archaism (orig. meaning)"), and the words glued after it.
void SplitNote(std::string_view note, std::string_view& label, std::string_view& words)
{
    label = note;
    words = {};
    for (const char* known : kLabels) {
        if (!note.starts_with(known))
            continue;
        std::size_t end = std::strlen(known);
        if (note.substr(end, 2) == " (")
            end += 1 + GroupLength(note.substr(end + 1), CBracket::Round);
        label = note.substr(0, end);
        words = Trim(note.substr(end));
        return;
    }
}

} // namespace

namespace {

// The parts as the entry writes them, each filed where it belongs.
void ReadParts(std::string_view body, CEntry& entry)
{
    CTextLines lines(body);
    std::string_view line;
    if (!lines.Next(line))
        return;
    // Every form and reading, each with its tags and pronunciation, which
    // the notation's key cleaning takes off.
    CSense forms;
    AddFreeDictWords(line, forms);
    for (const CEntryWord& form : forms.words) {
        const std::string_view text = Trim(form.text);
        if (text.empty())
            continue;
        if (entry.headword.empty())
            entry.headword.assign(text);
        else
            entry.AddKey(std::string(text), CKeyKind::Alternative);
    }
    entry.MakeKeysAlternatives();

    CSense* sense = nullptr;
    // A part of speech or note met before the sense it belongs to.
    std::string labels;
    std::string notes;
    std::uint64_t next = 1;
    const auto startSense = [&] {
        sense = &entry.senses.Add();
        sense->labels.swap(labels);
        sense->notes.swap(notes);
        labels.clear();
        notes.clear();
    };
    const auto wordless = [&] {
        return sense && sense->kind == CSenseKind::Translation && sense->words.Empty();
    };
    const auto addWords = [&](std::string_view words) {
        AddWordsLine(words, entry, sense, labels, notes);
    };
    // A sense may have very many notes, and so may the notes kept for the
    // next; each list follows its own text.
    CNoteList pendingNotes;
    CNoteList senseNotes;
    const auto addNote = [&](std::string& to, std::string_view note) {
        (&to == &notes ? pendingNotes : senseNotes).Add(to, note);
    };
    while (lines.Next(line)) {
        std::string_view content;
        const CSenseKind kind = ClassifyFreeDictLine(line, content);
        if (content.empty())
            continue;
        if (kind == CSenseKind::Note) {
            std::string_view label;
            std::string_view words;
            SplitNote(content, label, words);
            addNote(wordless() || words.empty() ? (sense ? sense->notes : notes) : notes, label);
            if (!words.empty())
                addWords(words);
            continue;
        }
        if (kind != CSenseKind::Translation) {
            CSense& other = entry.senses.Add();
            other.kind = kind;
            other.words.Add().text.assign(content);
            continue;
        }
        const bool indented = line.front() == ' ';
        if (const std::size_t number = indented ? 0 : ExpectedSenseNumberLength(content, next)) {
            ++next;
            startSense();
            content = Trim(content.substr(number));
            if (content.empty())
                continue;
        }
        // Cross-references in braces, then maybe a note or words.
        bool references = false;
        while (const std::size_t link = FlatGroupLength(content, CBracket::Brace)) {
            CSense& reference = entry.senses.Add();
            reference.kind = CSenseKind::CrossReference;
            reference.words.Add().text.assign(content.substr(0, link));
            content = Trim(content.substr(link));
            if (content.starts_with(","))
                content = Trim(content.substr(1));
            references = true;
        }
        if (content.empty())
            continue;
        if (references && IsWholeGroup(content)) {
            addNote(wordless() ? sense->notes : notes, content.substr(1, content.size() - 2));
            continue;
        }
        if (IsWholeGroup(content)) {
            const std::string_view inside = content.substr(1, content.size() - 2);
            if (indented)
                addNote(wordless() ? sense->notes : notes, inside);
            else if (wordless() && sense->labels.empty())
                sense->labels.assign(content);
            else
                labels.assign(content);
            continue;
        }
        // A field label before the words: " [computer terminology] beta".
        std::string_view field;
        if (const std::size_t skip = content.front() == '[' ? LeadingLabel(content, field) : 0) {
            if (!wordless())
                startSense();
            AppendLabel(sense->labels, CLabelKind::Usage, field);
            content = content.substr(skip);
        }
        addWords(content);
    }
}

} // namespace

void ReadJMdictBody(std::string_view body, CEntry& entry)
{
    ReadParts(body, entry);
    // Then FreeDict's notation inside them, taken apart.
    ParseFreeDictEntry(entry, false);
}
