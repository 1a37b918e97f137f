/*
 * Collects what the parts of an import counted and turns it into the text of the closing report.
 * Two tables of phrases run parallel to the enumerations, so one index finds a count, its phrase
 * and, for a change, the place where it was first made. Merging adds the counts and appends the
 * lists of one object to another; it is meant to come before the report, which only reads the
 * object it is called on.
 */
#include "import_stats.h"

namespace {

// In the order of the enumerations.
const char* const kChangeTexts[] = {
    "NUL bytes left out",
    "colons in headwords replaced by \u2236 (U+2236)",
    "vertical bars in translations replaced by \u00A6 (U+00A6)",
    "line breaks replaced by spaces",
    "pronunciations left out",
    "frequency and grammar tags left out of headwords",
    "abbreviations in slashes made headwords of their own and notes of their lines",
    "other spellings in angle brackets made headwords of their own",
    "verbs of phrases made headwords of their own (verdanken of jdm. etw. verdanken)",
    "stress marks left out of headwords and kept in their lines (порица́ть)",
    "homograph numbers and feminine endings left out of headwords (BÂTIR.1, AGRÉÉ, ÉE)",
    "labels before a headword moved into its lines",
    "labels before a translation moved after it",
    "texts with HTML entities decoded",
    "examples left out",
    "cross-references left out",
    "etymologies, inflected forms and histories of words left out",
    "long notes left out",
    "notes without a translation left out",
    "repeated keywords left out",
    "definition parts that are not text (pictures, sounds, resources) left out",
    "empty translations left out",
    "Ding words empty after cleaning left out",
    "Ding parts with an empty side left out",
    "Ding parts without a counterpart on the other side left out",
    "\"to \" dropped before English verbs in headwords",
    "other index keys (abbreviations, forms) made headwords",
    "synonyms (.syn) made headwords",
    "headwords merged with a spelling that differs in letter case",
    "repeated translations of one headword merged",
    "translations shortened to fit a line of 8191 bytes",
    "lines that are not UTF-8 read as Windows-1252",
};
// Stops the build when a kind is added without its text or the other way round. Two texts in the
// wrong order still pass, so a new one has to go at the place of its enumerator.
static_assert(std::size(kChangeTexts) == static_cast<std::size_t>(CChange::Count));

const char* const kSkipReasonTexts[] = {
    "no translation",
    "no headword",
    "line without a tab",
    "line without \" :: \"",
    "no part with words on both sides",
    "damaged definition data",
    "headword longer than 1024 bytes",
};
static_assert(std::size(kSkipReasonTexts) == static_cast<std::size_t>(CSkipReason::Count));

} // namespace

// |change| must be a real kind: Count would index one past the last text.
const char* ChangeText(CChange change)
{
    return kChangeTexts[static_cast<std::size_t>(change)];
}

const char* SkipReasonText(CSkipReason reason)
{
    return kSkipReasonTexts[static_cast<std::size_t>(reason)];
}

// The order of calls shows in the result, since lists are appended and places already known are
// kept. |other| must be another object, because a vector cannot insert a range of its own
// elements.
void CImportStats::Merge(const CImportStats& other)
{
    entriesRead.insert(entriesRead.end(), other.entriesRead.begin(), other.entriesRead.end());
    for (int direction = 0; direction < 2; ++direction)
        headwordsWritten[direction] += other.headwordsWritten[direction];
    for (std::size_t i = 0; i < changes.size(); ++i)
        changes[i] += other.changes[i];
    for (std::size_t i = 0; i < skipped.size(); ++i)
        skipped[i] += other.skipped[i];
    remarks.insert(remarks.end(), other.remarks.begin(), other.remarks.end());
    for (std::size_t i = 0; i < firstAt.size(); ++i)
        if (firstAt[i].empty())
            firstAt[i] = other.firstAt[i];
}

std::string CImportStats::Report(const char* const directionNames[2]) const
{
    std::string out;
    for (const auto& [source, n] : entriesRead)
        out += "Entries read from " + source + ": " + std::to_string(n) + "\n";
    for (int direction = 0; direction < 2; ++direction)
        out += "Headwords written, " + std::string(directionNames[direction]) + ": " +
               std::to_string(headwordsWritten[direction]) + "\n";
    for (const auto& remark : remarks)
        out += remark + "\n";
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // A kind that never occurred gets no line, so the report stays short.
        if (changes[i] == 0)
            continue;
        out += "Transformed: " + std::string(kChangeTexts[i]) + ": " + std::to_string(changes[i]);
        if (!firstAt[i].empty())
            out += " (the first " + firstAt[i] + ")";
        out += "\n";
    }
    bool anySkipped = false;
    for (std::size_t i = 0; i < skipped.size(); ++i) {
        if (skipped[i] > 0) {
            out += "Skipped entries, " + std::string(kSkipReasonTexts[i]) + ": " + std::to_string(skipped[i]) + "\n";
            anySkipped = true;
        }
    }
    // Says outright that nothing was skipped, where a missing line would leave the reader
    // guessing.
    if (!anySkipped)
        out += "Skipped entries: none\n";
    return out;
}
