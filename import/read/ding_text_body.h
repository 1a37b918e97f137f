#pragma once

#include "entry.h"

#include <string_view>

// Takes apart one entry of dict-de-en (Ding's data for dictd): see
// ding_text_body.cpp.
void ReadDingTextBody(std::string_view body, CEntry& entry);
