#pragma once

#include "import_stats.h"

#include <string>
#include <string_view>

// StarDict definitions in markup reduced to plain text with line breaks.
// Tags go; character entities are decoded; <br>, and the ends of
// paragraphs, list items and table rows, become line breaks.
enum class CMarkup
{
    Html,
    Xdxf,
    Pango
};

// In XDXF the keyword (<k>) and transcription (<tr>) are left out, as are
// examples (<ex>) unless |full|; each left-out piece is counted in |stats|.
std::string MarkupToText(std::string_view markup, CMarkup kind, bool full, CImportStats& stats);
