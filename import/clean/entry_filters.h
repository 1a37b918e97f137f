#pragma once

// The clean stage: a list of small filters, each a rule for entries of any
// source, run over every entry in order. A filter changes the entry in
// place, counts what it changed, and may reject the entry, counting why.
// The filters never know which source an entry came from: its reader has
// taken its notation apart already (read/). Each filter, what it does, and
// what it counts (CChange, CSkipReason):
//
//   LeaveOutExtras        examples and cross-references unless --full;
//                         counts what the reader left out too
//                         ExamplesLeftOut, CrossReferencesLeftOut,
//                         EtymologiesLeftOut; PronunciationsLeftOut,
//                         TagsLeftOut, HeadwordLabelsMoved of the reader
//   AttachNotes           notes onto the sense before them
//                         LongNotesLeftOut, NotesWithoutTranslationLeftOut
//   CleanHeadword         entities, pronunciations in any notation,
//                         frequency tags, labels before the word and
//                         abbreviations (made headwords of their own) off
//                         the headword and other keys, or the fallback when
//                         no headword is left
//                         EntitiesDecoded, PronunciationsLeftOut,
//                         TagsLeftOut, HeadwordLabelsMoved
//   DropMatchingKeys      other keys that only respell the headword
//   CleanWords            entities; a label before a word moved after it,
//                         a note after it into its label; look-alikes,
//                         trims; empty translations out
//                         EntitiesDecoded, LeadingLabelsMoved,
//                         EmptyTranslationsLeftOut,
//                         NotesWithoutTranslationLeftOut, look-alikes
//   RequireTranslation    an entry with no translation left is skipped
//                         NoTranslation
//   CleanKeys             stress marks out (the marked headword a note),
//                         look-alikes, trims; empty keys out
//                         StressMarksLeftOut, look-alikes
//   AddWordOfPhrase       the verb of a phrase with stand-ins for its
//                         objects another key ("verdanken" of "jdm.
//                         etw. verdanken")
//   RequireHeadword       an entry with no headword left is skipped; every
//                         other key counted once as what it is
//                         NoHeadword, OtherIndexKeysMadeHeadwords,
//                         SynonymsMadeHeadwords, AbbreviationsMadeHeadwords,
//                         VariantsMadeHeadwords, PhraseWordsMadeHeadwords
//   ComposeLines          each sense made the line it is written as, with
//                         the facts ordering needs (line_facts.h)
//
// A sense's line: a translation's words with ", " between them, each with
// its label and the label that stood before it; then, on the entry's first
// line, the headword's grammar; then the sense's labels; then the notes
// (the headword's on the first line, then the sense's) in one pair of
// parentheses with "; " between them. A definition puts the grammar and
// labels first: "(v. t.) [R.] To picture."
//
// What the dictionary format cannot hold becomes a look-alike
// (look_alikes.h).

#include "entry.h"
#include "import_stats.h"
#include "look_alikes.h"
#include "script_sample.h"

#include <string>

struct CCleanContext
{
    // Keep examples, cross-references and long notes.
    bool full = false;
    CImportStats* stats = nullptr;
    // Room the filters reuse.
    std::string scratch;
};

// Runs every filter over |entry|; false when one rejected it (the reason is
// counted).
bool CleanEntry(CEntry& entry, CCleanContext& context);

// ReplaceLookAlikes with the context's counts and room.
inline void ReplaceLookAlikes(std::string& text, char replaced, CCleanContext& context)
{
    ReplaceLookAlikes(text, replaced, *context.stats, context.scratch);
}

// Notes longer than this many characters are left out unless everything
// is kept.
inline constexpr std::size_t kShortNoteLimit = 60;

// The clean stage as a sink: cleans each entry and hands what is left on;
// compares the scripts of the first entries' headwords and translations in
// |sample| when given.
class CCleaningSink : public CEntrySink
{
public:
    CCleaningSink(CEntrySink& next, bool full, CImportStats& stats, CScriptSample* sample = nullptr)
        : m_next(next), m_sample(sample)
    {
        m_context.full = full;
        m_context.stats = &stats;
    }

    void Add(CEntry& entry) override
    {
        if (!CleanEntry(entry, m_context))
            return;
        if (m_sample && entry.senses[0].kind == CSenseKind::Translation)
            m_sample->Add(entry.headword, entry.senses[0].words[0].text);
        m_next.Add(entry);
    }

    void Expect(std::size_t entries) override { m_next.Expect(entries); }

private:
    CEntrySink& m_next;
    CScriptSample* m_sample;
    CCleanContext m_context;
};
