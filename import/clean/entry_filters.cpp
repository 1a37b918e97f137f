#include "entry_filters.h"

#include "freedict_notation.h"
#include "text_pieces.h"

#include <algorithm>
#include <cstring>

namespace {

using CEntryFilter = bool (*)(CEntry&, CCleanContext&);

const char* const kColonLookAlike = "\xE2\x88\xB6"; // U+2236 RATIO
const char* const kBarLookAlike = "\xC2\xA6";       // U+00A6 BROKEN BAR

bool LeaveOutExtras(CEntry& entry, CCleanContext& context)
{
    entry.senses.RemoveUnless([&](CSense& sense) {
        if (sense.kind != CSenseKind::Example && sense.kind != CSenseKind::CrossReference)
            return true;
        if (!context.full) {
            context.stats->Count(sense.kind == CSenseKind::Example ? CChange::ExamplesLeftOut
                                                                   : CChange::CrossReferencesLeftOut);
            return false;
        }
        for (CEntryWord& word : sense.words) {
            const bool links = sense.kind == CSenseKind::CrossReference && entry.notation == CNotation::FreeDict;
            if (links)
                word.text = WithoutBraces(word.text);
            else
                AssignTidy(word.text, word.text);
        }
        return true;
    });
    return true;
}

bool ParseNotation(CEntry& entry, CCleanContext& context)
{
    switch (entry.notation) {
    case CNotation::FreeDict: {
        std::size_t pronunciations = 0;
        for (CSense& sense : entry.senses) {
            if (sense.kind != CSenseKind::Translation)
                continue;
            for (CEntryWord& word : sense.words)
                ParseFreeDictWord(word.text, word, pronunciations);
            sense.words.RemoveUnless([](const CEntryWord& word) { return !word.text.empty(); });
        }
        context.stats->Count(CChange::PronunciationsLeftOut, pronunciations);
        break;
    }
    case CNotation::StarDict:
        for (CSense& sense : entry.senses)
            for (CEntryWord& word : sense.words)
                word.text.erase(0, SenseNumberLength(word.text));
        break;
    case CNotation::Plain:
        AssignTidy(entry.headword, entry.headword);
        for (CSense& sense : entry.senses)
            for (CEntryWord& word : sense.words)
                AssignTidy(word.text, word.text);
        break;
    case CNotation::Ding:
        break;
    }
    return true;
}

bool AttachNotes(CEntry& entry, CCleanContext& context)
{
    CEntryWord* last = nullptr;
    std::vector<std::string> pending;
    bool any = false;
    for (CSense& sense : entry.senses) {
        if (sense.kind == CSenseKind::Translation && !sense.words.Empty()) {
            std::string& label = sense.words[0].label;
            for (const std::string& note : pending)
                label += (label.empty() ? "" : " ") + note;
            pending.clear();
            last = &sense.words[sense.words.Size() - 1];
        }
        if (sense.kind != CSenseKind::Note)
            continue;
        any = true;
        const std::string& note = sense.words[0].text;
        if (note.size() > kShortNoteLimit && !context.full) {
            context.stats->Count(CChange::LongNotesLeftOut);
            continue;
        }
        std::string text = "(";
        text.append(Tidy(note)).append(")");
        if (last)
            last->label += (last->label.empty() ? "" : " ") + text;
        else
            pending.push_back(std::move(text));
    }
    if (any)
        entry.senses.RemoveUnless([](const CSense& sense) { return sense.kind != CSenseKind::Note; });
    context.stats->Count(CChange::NotesWithoutTranslationLeftOut, pending.size());
    return true;
}

bool CleanHeadword(CEntry& entry, CCleanContext&)
{
    if (entry.notation != CNotation::FreeDict)
        return true;
    CutHeadwordLine(entry.headword);
    if (entry.headword.empty() && entry.fallback)
        entry.headword = entry.fallback->Headword();
    return true;
}

bool DropMatchingKeys(CEntry& entry, CCleanContext&)
{
    if (entry.otherKeysAre != COtherKeys::IndexKeys || entry.otherKeys.empty())
        return true;
    const std::string own = LooseKey(entry.headword);
    std::erase_if(entry.otherKeys, [&](const std::string& key) { return LooseKey(key) == own; });
    return true;
}

} // namespace

namespace {

// For each byte, whether ReplaceLookAlikes has work with it where |colon|
// or |bar| is the character replaced.
struct CSpecialBytes
{
    bool colon[256] = {};
    bool bar[256] = {};
    CSpecialBytes()
    {
        for (const unsigned char c : {'\0', '\n', '\v', '\f', '\r'})
            colon[c] = bar[c] = true;
        colon[static_cast<unsigned char>(':')] = true;
        bar[static_cast<unsigned char>('|')] = true;
    }
};
const CSpecialBytes kSpecialBytes;

} // namespace

void ReplaceLookAlikes(std::string& text, char replaced, CCleanContext& context)
{
    const bool* special = replaced == ':' ? kSpecialBytes.colon : kSpecialBytes.bar;
    const auto first = std::find_if(text.begin(), text.end(),
                                    [special](char c) { return special[static_cast<unsigned char>(c)]; });
    if (first != text.end()) {
        std::string& out = context.scratch;
        out.assign(text.begin(), first);
        for (std::size_t i = static_cast<std::size_t>(first - text.begin()); i < text.size(); ++i) {
            const char c = text[i];
            if (!special[static_cast<unsigned char>(c)]) {
                out += c;
            } else if (c == '\0') {
                context.stats->Count(CChange::NulBytesDropped);
            } else if (c == ':') {
                out += kColonLookAlike;
                context.stats->Count(CChange::ColonsReplaced);
            } else if (c == '|') {
                out += kBarLookAlike;
                context.stats->Count(CChange::BarsReplaced);
            } else {
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
                out += ' ';
                context.stats->Count(CChange::LineBreaksReplaced);
            }
        }
        text.swap(out);
    }
    if (text.empty() || (text.front() != ' ' && text.back() != ' '))
        return;
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, start);
}

namespace {

bool CleanWords(CEntry& entry, CCleanContext& context)
{
    for (CSense& sense : entry.senses) {
        ReplaceLookAlikes(sense.labels, '|', context);
        sense.words.RemoveUnless([&](CEntryWord& word) {
            ReplaceLookAlikes(word.text, '|', context);
            if (word.text.empty()) {
                context.stats->Count(CChange::EmptyTranslationsLeftOut);
                return false;
            }
            ReplaceLookAlikes(word.label, '|', context);
            return true;
        });
    }
    entry.senses.RemoveUnless([](const CSense& sense) { return !sense.words.Empty(); });
    return true;
}

bool RequireTranslation(CEntry& entry, CCleanContext& context)
{
    if (!entry.senses.Empty())
        return true;
    context.stats->Skip(CSkipReason::NoTranslation);
    return false;
}

bool CleanKeys(CEntry& entry, CCleanContext& context)
{
    ReplaceLookAlikes(entry.headword, ':', context);
    for (std::string& key : entry.otherKeys)
        ReplaceLookAlikes(key, ':', context);
    std::erase_if(entry.otherKeys, [](const std::string& key) { return key.empty(); });
    // Alternatives stand in for each other.
    if (entry.headword.empty() && entry.otherKeysAre == COtherKeys::Alternatives && !entry.otherKeys.empty()) {
        entry.headword.swap(entry.otherKeys.front());
        entry.otherKeys.erase(entry.otherKeys.begin());
    }
    return true;
}

bool RequireHeadword(CEntry& entry, CCleanContext& context)
{
    if (entry.headword.empty()) {
        context.stats->Skip(CSkipReason::NoHeadword);
        return false;
    }
    if (entry.otherKeysAre == COtherKeys::IndexKeys)
        context.stats->Count(CChange::OtherIndexKeysMadeHeadwords, entry.otherKeys.size());
    else if (entry.otherKeysAre == COtherKeys::Synonyms)
        context.stats->Count(CChange::SynonymsMadeHeadwords, entry.otherKeys.size());
    return true;
}

const CEntryFilter kFilters[] = {
    LeaveOutExtras, ParseNotation,      AttachNotes, CleanHeadword,   DropMatchingKeys,
    CleanWords,     RequireTranslation, CleanKeys,   RequireHeadword,
};

} // namespace

bool CleanEntry(CEntry& entry, CCleanContext& context)
{
    for (const CEntryFilter filter : kFilters)
        if (!filter(entry, context))
            return false;
    return true;
}
