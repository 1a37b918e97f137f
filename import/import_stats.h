#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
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
    // Transparent comparison lets a count find its row without building a
    // string: some rows are counted a million times in one import.
    std::map<std::string, std::size_t, std::less<>> transformations;
    // Source entries that reached no headword, by reason.
    std::map<std::string, std::size_t, std::less<>> skipped;
    // Free-form remarks, e.g. that a direction was derived by inversion.
    std::vector<std::string> remarks;

    void Count(std::map<std::string, std::size_t, std::less<>>& table, std::string_view reason, std::size_t n = 1)
    {
        if (n == 0)
            return;
        const auto row = table.find(reason);
        if (row != table.end())
            row->second += n;
        else
            table.emplace(reason, n);
    }

    // Adds every figure of |other| to this.
    void Merge(const CImportStats& other);

    // The closing report, several lines, each ending in a line feed.
    std::string Report(const char* const directionNames[2]) const;
};
