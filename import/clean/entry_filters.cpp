/*
 * Takes one dictionary entry through a fixed list of steps that strip notation from its headword,
 * keys and words, gather its notes, and join what is left into finished lines. CleanEntry calls
 * the steps in the order of kFilters, and the first one that returns false ends the run. They
 * share no state but the entry itself and the context, which carries the counts and one scratch
 * string. Later steps lean on earlier ones: ComposeLines reads the first word of a sense
 * unchecked, because CleanWords has already dropped senses without words.
 */
#include "entry_filters.h"

#include "case_fold.h"
#include "html_entities.h"
#include "labels.h"
#include "look_alikes.h"
#include "notation/bracket_groups.h"
#include "notation/freedict_notation.h"
#include "notation/key_notation.h"
#include "notation/phrase_words.h"
#include "notation/stress_marks.h"
#include "text_pieces.h"

#include <algorithm>
#include <cstring>

namespace {

using CEntryFilter = bool (*)(CEntry&, CCleanContext&);

// Removes or tidies only examples, cross-references and etymologies; senses of other kinds pass
// untouched to the later filters. It rejects no entry, even one left without senses, which
// RequireTranslation catches.
bool LeaveOutExtras(CEntry& entry, CCleanContext& context)
{
    // What the reader left out is counted with the rest.
    context.stats->Count(CChange::PronunciationsLeftOut, entry.pronunciations);
    context.stats->Count(CChange::TagsLeftOut, entry.tags);
    context.stats->Count(CChange::HeadwordLabelsMoved, entry.headwordLabelsMoved);
    entry.senses.RemoveUnless([&](CSense& sense) {
        if (sense.kind != CSenseKind::Example && sense.kind != CSenseKind::CrossReference &&
            sense.kind != CSenseKind::Etymology)
            return true;
        if (!context.full) {
            context.stats->Count(sense.kind == CSenseKind::Example          ? CChange::ExamplesLeftOut
                                 : sense.kind == CSenseKind::CrossReference ? CChange::CrossReferencesLeftOut
                                                                            : CChange::EtymologiesLeftOut);
            return false;
        }
        for (CEntryWord& word : sense.words)
            AssignTidy(word.text, word.text);
        return true;
    });
    return true;
}

// The number of characters of a UTF-8 text.
std::size_t Characters(std::string_view text)
{
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "übel" is 5 bytes but
    // 4 characters.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Walks the senses in order with |last| at the latest translation or definition; examples and the
// like in between do not change it. Notes met before there is one wait in |pending|. Note senses
// are removed only after the loop, so |last| stays valid while it is used.
bool AttachNotes(CEntry& entry, CCleanContext& context)
{
    CSense* last = nullptr;
    std::string pending;
    // A sense may have very many notes; each list follows its own text.
    CNoteList pendingNotes;
    CNoteList senseNotes;
    bool any = false;
    for (CSense& sense : entry.senses) {
        if (sense.kind == CSenseKind::Translation || sense.kind == CSenseKind::Definition) {
            if (!pending.empty()) {
                // The swap puts the waiting notes first and AddNote puts the sense's own after
                // them: "a" waiting and "b" of its own give "a", then "b". From here on |last| is
                // set, so |pending| stays empty for the rest of the walk.
                pending.swap(sense.notes);
                AddNote(sense.notes, pending);
                pending.clear();
            }
            last = &sense;
            continue;
        }
        if (sense.kind != CSenseKind::Note)
            continue;
        any = true;
        const std::string note = Tidy(sense.words.Empty() ? std::string_view() : sense.words[0].text);
        // A note of exactly 60 characters is kept and one of 61 is left out. A note sense without
        // words counts as an empty note here.
        if (Characters(note) > kShortNoteLimit && !context.full) {
            context.stats->Count(CChange::LongNotesLeftOut);
            continue;
        }
        if (last)
            senseNotes.Add(last->notes, note);
        else
            pendingNotes.Add(pending, note);
    }
    if (any)
        entry.senses.RemoveUnless([](const CSense& sense) { return sense.kind != CSenseKind::Note; });
    if (!pending.empty())
        context.stats->Count(CChange::NotesWithoutTranslationLeftOut);
    return true;
}

// Entities decoded, pronunciations, tags and abbreviations out of |key|;
// the abbreviations become other keys and notes of |entry|, the notes
// through |notes|, as an entry may have very many keys.
void CleanKey(std::string& key, CEntry& entry, CNoteList& notes, CCleanContext& context)
{
    // Decoding comes first so that CleanKeyText sees the characters themselves and not their
    // entities.
    if (DecodeEntities(key))
        context.stats->Count(CChange::EntitiesDecoded);
    AssignTidy(key, key);
    CKeyCleaning done;
    CleanKeyText(key, done);
    for (const std::string& label : done.labels)
        notes.Add(entry.notes, label);
    context.stats->Count(CChange::HeadwordLabelsMoved, done.labels.size());
    context.stats->Count(CChange::PronunciationsLeftOut, done.pronunciations);
    context.stats->Count(CChange::TagsLeftOut, done.tags);
    // This can add to entry.otherKeys, and |key| may be a string inside that container, so |key|
    // must not be touched from here on.
    for (std::string& abbreviation : done.abbreviations)
        entry.AddAbbreviation(std::move(abbreviation), notes);
}

bool CleanHeadword(CEntry& entry, CCleanContext& context)
{
    CNoteList notes;
    // Taken before any cleaning, since CleanKey can add abbreviations as keys. With two keys at
    // the start the loop visits 0 and 1, however many are added meanwhile. It goes by index
    // because the container may grow under it.
    const std::size_t keys = entry.otherKeys.size();
    CleanKey(entry.headword, entry, notes, context);
    for (std::size_t i = 0; i < keys; ++i)
        CleanKey(entry.otherKeys[i].text, entry, notes, context);
    // The fallback is asked only when cleaning left nothing of the headword, and its answer is
    // cleaned the same way. If that is empty too, CleanKeys may still move an alternative up
    // before RequireHeadword rejects the entry.
    if (entry.headword.empty() && entry.fallback) {
        entry.headword = entry.fallback->Headword();
        CleanKey(entry.headword, entry, notes, context);
    }
    return true;
}

bool DropMatchingKeys(CEntry& entry, CCleanContext&)
{
    if (entry.otherKeysAre != COtherKeys::IndexKeys || entry.otherKeys.empty())
        return true;
    // Runs on the cleaned headword, so leftover notation cannot hide a match. LooseKey drops
    // blanks and punctuation: "Ice-cream" and "ice cream" both become "icecream", and that key
    // goes.
    const std::string own = LooseKey(entry.headword);
    std::erase_if(entry.otherKeys, [&](const COtherKey& key) { return LooseKey(key.text) == own; });
    return true;
}

} // namespace

namespace {

// A translation word: a label before it goes after it (and with the
// headword an inverted direction files under it), and a note after it
// into its label, so that the word is what a person types.
void SeparateWordLabels(CEntryWord& word, CCleanContext& context)
{
    std::string_view label;
    if (const std::size_t length = LeadingLabel(word.text, label)) {
        // The 2 covers one bracket character on each side of the label: a label of 5 characters
        // gives a lead of 7.
        word.lead.assign(word.text, 0, label.size() + 2);
        word.text.erase(0, length);
        context.stats->Count(CChange::LeadingLabelsMoved);
    }
    std::string_view note;
    const std::size_t end = TrailingNote(word.text, note);
    if (end != std::string_view::npos) {
        // The note is copied before the text is cut at |end|. It goes in front of a label the word
        // already has, with a blank between them.
        std::string moved(note);
        if (!word.label.empty())
            moved.append(" ").append(word.label);
        word.label.swap(moved);
        word.text.resize(end);
    }
}

bool CleanWords(CEntry& entry, CCleanContext& context)
{
    // These texts end up in the composed lines, so it is the bar that is replaced in them;
    // CleanKeys replaces the colon in keys instead.
    for (std::string* text : {&entry.grammar, &entry.notes}) {
        if (DecodeEntities(*text))
            context.stats->Count(CChange::EntitiesDecoded);
        ReplaceLookAlikes(*text, '|', context);
    }
    for (CSense& sense : entry.senses) {
        for (std::string* text : {&sense.labels, &sense.notes})
            if (DecodeEntities(*text))
                context.stats->Count(CChange::EntitiesDecoded);
        ReplaceLookAlikes(sense.labels, '|', context);
        ReplaceLookAlikes(sense.notes, '|', context);
        sense.words.RemoveUnless([&](CEntryWord& word) {
            if (DecodeEntities(word.text))
                context.stats->Count(CChange::EntitiesDecoded);
            // Comes before the test for empty text, so a word that was nothing but a label is left
            // out together with that label.
            if (sense.kind == CSenseKind::Translation)
                SeparateWordLabels(word, context);
            ReplaceLookAlikes(word.text, '|', context);
            if (word.text.empty()) {
                context.stats->Count(CChange::EmptyTranslationsLeftOut);
                return false;
            }
            ReplaceLookAlikes(word.label, '|', context);
            ReplaceLookAlikes(word.lead, '|', context);
            return true;
        });
        if (sense.words.Empty() && !sense.notes.empty())
            context.stats->Count(CChange::NotesWithoutTranslationLeftOut);
    }
    // From here on each sense has at least one word, which ComposeLines and CCleaningSink::Add
    // rely on when they read words[0].
    entry.senses.RemoveUnless([](const CSense& sense) { return !sense.words.Empty(); });
    return true;
}

bool RequireTranslation(CEntry& entry, CCleanContext& context)
{
    // Past this point entry.senses[0] exists, which CCleaningSink::Add reads without a check.
    if (!entry.senses.Empty())
        return true;
    context.stats->Skip(CSkipReason::NoTranslation);
    return false;
}

// The spelling a reader types, where the source marks the stressed vowel;
// the marked headword goes into the lines.
void LeaveOutStress(std::string& key, CEntry& entry, bool headword, CCleanContext& context)
{
    if (!HasStressMarks(key))
        return;
    if (headword) {
        // A note is written in a translation line, which holds no bar.
        std::string note = key;
        // CleanWords has already been over entry.notes, so a note added this late needs its bars
        // replaced here.
        ReplaceLookAlikes(note, '|', context);
        AddNote(entry.notes, note);
    }
    // The result is built in the shared scratch string and swapped in, so |key| gets the new
    // spelling and scratch keeps the old one until its next use.
    LeaveOutStressMarks(key, context.scratch);
    key.swap(context.scratch);
    context.stats->Count(CChange::StressMarksLeftOut);
}

bool CleanKeys(CEntry& entry, CCleanContext& context)
{
    LeaveOutStress(entry.headword, entry, true, context);
    for (COtherKey& key : entry.otherKeys)
        LeaveOutStress(key.text, entry, false, context);
    ReplaceLookAlikes(entry.headword, ':', context);
    for (COtherKey& key : entry.otherKeys)
        ReplaceLookAlikes(key.text, ':', context);
    // Comes after the replacements, as a key can end up empty through them. It also ensures that
    // the alternative moved up below is not empty.
    std::erase_if(entry.otherKeys, [](const COtherKey& key) { return key.text.empty(); });
    // Alternatives stand in for each other.
    if (entry.headword.empty() && entry.otherKeysAre == COtherKeys::Alternatives && !entry.otherKeys.empty()) {
        // The swap leaves the empty headword in the first key, which is then erased, so the
        // alternative does not appear twice.
        entry.headword.swap(entry.otherKeys.front().text);
        entry.otherKeys.erase(entry.otherKeys.begin());
    }
    return true;
}

// A phrase with stand-ins for objects leads to its verb too: typing
// "verdanken" finds "jdm. etw. verdanken".
bool AddWordOfPhrase(CEntry& entry, CCleanContext&)
{
    // Looks at the headword after CleanKeys, so the word is found without stress marks. An empty
    // result adds no key.
    if (const std::string_view word = WordOfPhrase(entry.headword); !word.empty())
        entry.AddKey(std::string(word), CKeyKind::PhraseWord);
    return true;
}

bool RequireHeadword(CEntry& entry, CCleanContext& context)
{
    // Keys dropped by the earlier filters are gone by now, so the counts below cover only those
    // that stay with the entry.
    if (entry.headword.empty()) {
        context.stats->Skip(CSkipReason::NoHeadword);
        return false;
    }
    // Each key is counted once, as what it is, whichever reader or filter
    // found it.
    for (const COtherKey& key : entry.otherKeys)
        switch (key.kind) {
        case CKeyKind::IndexKey:
            context.stats->Count(CChange::OtherIndexKeysMadeHeadwords);
            break;
        case CKeyKind::Synonym:
            context.stats->Count(CChange::SynonymsMadeHeadwords);
            break;
        case CKeyKind::Abbreviation:
            context.stats->Count(CChange::AbbreviationsMadeHeadwords);
            break;
        case CKeyKind::Variant:
            context.stats->Count(CChange::VariantsMadeHeadwords);
            break;
        case CKeyKind::PhraseWord:
            context.stats->Count(CChange::PhraseWordsMadeHeadwords);
            break;
        case CKeyKind::Alternative:
            break;
        }
    return true;
}

// Appends |part| to |line| after a blank.
void AppendPart(std::string& line, std::string_view part)
{
    // An empty part adds not even the blank, so callers can pass grammar and labels unchecked.
    if (part.empty())
        return;
    if (!line.empty())
        line += ' ';
    line.append(part);
}

bool ComposeLines(CEntry& entry, CCleanContext& context)
{
    bool first = true;
    for (CSense& sense : entry.senses) {
        std::string& line = sense.line;
        line.clear();
        if (sense.kind != CSenseKind::Translation && sense.kind != CSenseKind::Definition) {
            // Such a line leaves |first| as it is, so the headword's grammar and notes still go to
            // the first translation or definition after it.
            line = sense.words[0].text;
            continue;
        }
        // What is said of the headword goes on its first line, or on every
        // line where the writer will choose which comes first.
        const bool whole = first || entry.sensesUnordered;
        // Borrows the context's scratch string, so nothing called in this loop may use scratch for
        // itself.
        std::string& notes = context.scratch;
        notes.clear();
        if (whole)
            AddNote(notes, entry.notes);
        AddNote(notes, sense.notes);
        if (sense.kind == CSenseKind::Definition) {
            if (whole)
                AppendPart(line, entry.grammar);
            AppendPart(line, sense.labels);
            AppendPart(line, sense.words[0].text);
        } else {
            // Words "Haus" with label "(neut)" and "Gebäude", grammar "(n.)" and sense label
            // "[archit.]" give "Haus (neut), Gebäude (n.) [archit.]" on a first line.
            for (const CEntryWord& word : sense.words) {
                if (!line.empty())
                    line += ", ";
                line += word.text;
                AppendPart(line, word.label);
                AppendPart(line, word.lead);
            }
            if (whole)
                AppendPart(line, entry.grammar);
            AppendPart(line, sense.labels);
        }
        if (!notes.empty())
            AppendLabel(line, CLabelKind::Note, notes);
        first = false;
    }
    // What ordering needs: of the first line, and of every line where the
    // writer orders the senses.
    for (std::size_t i = 0; i < entry.senses.Size(); ++i)
        if (i == 0 || entry.sensesUnordered)
            FindLineFacts(entry.senses[i].line, entry.senses[i].facts);
    return true;
}

// The order matters: AttachNotes must precede CleanWords, which cleans the notes of each sense and
// then drops senses without words. CleanKeys must precede RequireHeadword, as it can both empty a
// headword and fill one from an alternative. ComposeLines needs everything before it finished.
const CEntryFilter kFilters[] = {
    LeaveOutExtras,     AttachNotes, CleanHeadword,   DropMatchingKeys, CleanWords,
    RequireTranslation, CleanKeys,   AddWordOfPhrase, RequireHeadword,  ComposeLines,
};

} // namespace

// A rejected entry stays as the filters before left it, and what they counted remains counted.
bool CleanEntry(CEntry& entry, CCleanContext& context)
{
    for (const CEntryFilter filter : kFilters)
        if (!filter(entry, context))
            return false;
    return true;
}
