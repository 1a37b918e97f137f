/*
 * Counts code points, so a surrogate pair counts once.
 */
#include "text_length.h"

#include "text_codec.h"

#include <QList>

int ShownLength(std::string_view text)
{
    return static_cast<int>(DecodeText(text.data(), text.size()).toUcs4().size());
}
