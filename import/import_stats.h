#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// What one import did, for the closing report: nothing of a source is
// dropped or changed without being counted here.
struct CImportStats
{
    // Entries read from each source, in command-line order.
    std::vector<std::pair<std::string, std::size_t>> entriesRead;
    // Headwords (lines merged by word order) written per direction.
    std::size_t headwordsWritten[2] = {0, 0};
    // Characters the dictionary format cannot hold, replaced by look-alikes.
    std::size_t colonsReplaced = 0;
    std::size_t barsReplaced = 0;
    std::size_t lineBreaksReplaced = 0;
    // Other changes worth knowing, by description ("examples left out").
    std::map<std::string, std::size_t> transformations;
    // Source entries that reached no headword, by reason.
    std::map<std::string, std::size_t> skipped;
    // Free-form remarks, e.g. that a direction was derived by inversion.
    std::vector<std::string> remarks;

    void Count(std::map<std::string, std::size_t>& table, const std::string& reason, std::size_t n = 1)
    {
        if (n > 0)
            table[reason] += n;
    }

    // Adds every figure of |other| to this.
    void Merge(const CImportStats& other);

    // The closing report, several lines, each ending in a line feed.
    std::string Report(const char* const directionNames[2]) const;
};
