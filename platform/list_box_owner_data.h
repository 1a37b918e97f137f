#pragma once

// A list box whose rows its owner keeps. Given a count with LB_SETCOUNT
// (after LB_RESETCONTENT, or while empty), a list box holds no texts of its
// own: whenever it needs the text of rows, to paint them, to find typed
// text or to answer LB_GETTEXT, it sends its owner WM_NOTIFY with
// LBN_GETDISPINFO for a run of rows at once. So a list of millions of rows
// is filled and refilled by setting a number.
//
// The owner sets texts[i] to the zero-terminated 8-bit text of row
// first + i, for i from 0 to count - 1. The texts must stay readable while
// the list box shows those rows, that is until its count is set again or it
// is emptied; the list box keeps the pointers, not copies. A row the owner
// leaves null shows as empty.
//
// A list box of the owner's rows takes no LB_ADDSTRING, LB_INSERTSTRING or
// LB_DELETESTRING (they return LB_ERR); LB_RESETCONTENT empties it and makes
// it a list of its own items again. On the original platform the template
// gives a list box this way of working (LBS_NODATA); here the count does,
// since the program's templates stay as they are.

#include "win_types.h"

struct NMLBDISPINFO
{
    NMHDR hdr;
    int first;
    int count;
    const char** texts;
};
