#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// What an import changed on the way, for the closing report. Each stage
// counts what it does; the counts of every kind are listed in the report.
enum class CChange
{
    NulBytesDropped,
    ColonsReplaced,
    BarsReplaced,
    LineBreaksReplaced,
    PronunciationsLeftOut,
    TagsLeftOut,
    AbbreviationsMadeHeadwords,
    VariantsMadeHeadwords,
    PhraseWordsMadeHeadwords,
    StressMarksLeftOut,
    HomographMarksLeftOut,
    HeadwordLabelsMoved,
    LeadingLabelsMoved,
    EntitiesDecoded,
    ExamplesLeftOut,
    CrossReferencesLeftOut,
    EtymologiesLeftOut,
    LongNotesLeftOut,
    NotesWithoutTranslationLeftOut,
    KeywordsLeftOut,
    NonTextLeftOut,
    EmptyTranslationsLeftOut,
    EmptyDingWordsLeftOut,
    DingPartsWithEmptySideLeftOut,
    DingPartsWithoutCounterpartLeftOut,
    ToDroppedBeforeVerbs,
    OtherIndexKeysMadeHeadwords,
    SynonymsMadeHeadwords,
    SpellingsMerged,
    RepeatedTranslationsMerged,
    TranslationsShortened,
    LinesReadAsWindows1252,
    Count
};

// Why a source entry reached no headword. Every entry read is either
// written or counted under one of these.
enum class CSkipReason
{
    NoTranslation,
    NoHeadword,
    LineWithoutTab,
    LineWithoutDingSeparator,
    NoDingPartWithBothSides,
    DamagedDefinition,
    HeadwordTooLong,
    Count
};

// The longest headword written; a longer one leaves too little of a line
// for translations.
inline constexpr std::size_t kMaxHeadword = 1024;

// The report's words for each kind.
const char* ChangeText(CChange change);
const char* SkipReasonText(CSkipReason reason);

// What one import did. Each thread counts into its own and the figures are
// merged at the end.
struct CImportStats
{
    // Entries read from each source, in command-line order.
    std::vector<std::pair<std::string, std::size_t>> entriesRead;
    // Headwords (lines merged by word order) written per direction.
    std::size_t headwordsWritten[2] = {0, 0};
    std::array<std::size_t, static_cast<std::size_t>(CChange::Count)> changes{};
    std::array<std::size_t, static_cast<std::size_t>(CSkipReason::Count)> skipped{};
    // Free-form remarks, e.g. that a direction was derived by inversion.
    std::vector<std::string> remarks;
    // Where each change was first made, for those whose place the report
    // names ("under \"casa\"", "at line 7"): empty for the others.
    std::array<std::string, static_cast<std::size_t>(CChange::Count)> firstAt{};

    void Count(CChange change, std::size_t n = 1) { changes[static_cast<std::size_t>(change)] += n; }
    // Counts |change| and, if it is the first, where it was made.
    void Count(CChange change, const std::string& where)
    {
        std::string& first = firstAt[static_cast<std::size_t>(change)];
        if (first.empty())
            first = where;
        Count(change);
    }
    void Skip(CSkipReason reason, std::size_t n = 1) { skipped[static_cast<std::size_t>(reason)] += n; }
    std::size_t Of(CChange change) const { return changes[static_cast<std::size_t>(change)]; }
    std::size_t Of(CSkipReason reason) const { return skipped[static_cast<std::size_t>(reason)]; }

    // Adds every figure of |other| to this.
    void Merge(const CImportStats& other);

    // The closing report, several lines, each ending in a line feed.
    std::string Report(const char* const directionNames[2]) const;
};
