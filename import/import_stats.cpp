#include "import_stats.h"

void CImportStats::Merge(const CImportStats& other)
{
    entriesRead.insert(entriesRead.end(), other.entriesRead.begin(), other.entriesRead.end());
    for (int direction = 0; direction < 2; ++direction)
        headwordsWritten[direction] += other.headwordsWritten[direction];
    colonsReplaced += other.colonsReplaced;
    barsReplaced += other.barsReplaced;
    lineBreaksReplaced += other.lineBreaksReplaced;
    for (const auto& [what, n] : other.transformations)
        transformations[what] += n;
    for (const auto& [why, n] : other.skipped)
        skipped[why] += n;
    remarks.insert(remarks.end(), other.remarks.begin(), other.remarks.end());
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
    const std::pair<const char*, std::size_t> replacements[] = {
        {"colons in headwords replaced by \u2236 (U+2236)", colonsReplaced},
        {"vertical bars in translations replaced by \u00A6 (U+00A6)", barsReplaced},
        {"line breaks replaced by spaces", lineBreaksReplaced},
    };
    for (const auto& [what, n] : replacements)
        if (n > 0)
            out += "Transformed: " + std::string(what) + ": " + std::to_string(n) + "\n";
    for (const auto& [what, n] : transformations)
        out += "Transformed: " + what + ": " + std::to_string(n) + "\n";
    if (skipped.empty())
        out += "Skipped entries: none\n";
    for (const auto& [why, n] : skipped)
        out += "Skipped entries, " + why + ": " + std::to_string(n) + "\n";
    return out;
}
