#pragma once

// The rows a list box shows, read the same way whether the list box keeps
// its own items or asks its owner for them.

#include <functional>
#include <string_view>

class ListBoxRows
{
public:
    virtual ~ListBoxRows() = default;

    virtual int Count() const = 0;

    // The text of |row| (0 <= row < Count()), valid until the rows change
    // or the next call.
    virtual std::string_view Text(int row) const = 0;

    // Tells that rows |first| to |first| + |count| - 1 are about to be
    // read, so that rows an owner gives are asked for all at once.
    virtual void Prepare(int /*first*/, int /*count*/) const {}

    // The first row from |start| on, going round to the first, whose text
    // |matches|; -1 when there is none. Each row is asked about at most
    // once, in order, so a search of a million rows is one pass. The text
    // is handed over as it lies, zero-terminated, so that a row judged by
    // its first bytes is never measured.
    virtual int FindFrom(int start, const std::function<bool(const char*)>& matches) const = 0;
};
