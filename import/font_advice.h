#pragma once

// Which font package to install for a pair written in a script no font on
// the system shows: without one the window draws boxes where the words
// are, and says nothing of why. The scripts of the languages FreeDict and
// WikDict cover are known, each with a letter to test and the Debian
// package of a font that has it.

#include <functional>
#include <string>
#include <vector>

struct CFontAdvice
{
    std::string script;  // "Arabic"
    std::string package; // "fonts-noto-core"
};

// Whether some installed font draws |character|: asks fontconfig's fc-list.
// True also when fc-list cannot be run, so that no advice is given on a
// guess.
bool SomeFontHas(char32_t character);

// The scripts found in the first kSampledBytes of each of |files| (UTF-8)
// that |covered| says no font has, one piece of advice each, in the order
// of the known scripts.
std::vector<CFontAdvice> FontsToInstall(const std::vector<std::string>& files,
                                        const std::function<bool(char32_t)>& covered = SomeFontHas);

// The same for the direction files (NAME.txt) of the pair in |folder|.
std::vector<CFontAdvice> FontsToInstallForPair(const std::string& folder,
                                               const std::function<bool(char32_t)>& covered = SomeFontHas);

// The line that gives |advice|.
std::string FontAdviceLine(const CFontAdvice& advice);

// How much of each file is looked at: its first lines show its scripts.
inline constexpr std::size_t kSampledBytes = 256 * 1024;
