#pragma once

// Message numbers and notification codes, as on the original platform.

#include "win_types.h"

const UINT WM_DESTROY = 0x0002;
const UINT WM_SIZE = 0x0005;
const UINT WM_SETREDRAW = 0x000B;
const UINT WM_SETTEXT = 0x000C;
const UINT WM_GETTEXT = 0x000D;
const UINT WM_GETTEXTLENGTH = 0x000E;
const UINT WM_PAINT = 0x000F;
const UINT WM_CLOSE = 0x0010;
const UINT WM_ICONERASEBKGND = 0x0027;
const UINT WM_QUERYDRAGICON = 0x0037;
const UINT WM_NOTIFY = 0x004E;
const UINT WM_SETICON = 0x0080;
const UINT WM_GETICON = 0x007F;
const UINT WM_COPYDATA = 0x004A;
const UINT WM_COMMAND = 0x0111;
const UINT WM_SYSCOMMAND = 0x0112;
const UINT WM_SIZING = 0x0214;
const UINT WM_USER = 0x0400;
// The first message a program may define for its own windows.
const UINT WM_APP = 0x8000;

// Button messages and notifications.
const UINT BM_GETCHECK = 0x00F0;
const UINT BM_SETCHECK = 0x00F1;
const UINT BM_CLICK = 0x00F5;
const UINT BN_CLICKED = 0;
// Notification codes travel in the high word of WM_COMMAND's wParam, above the control id: this
// one from control 10 gives 0x5000A.
const UINT BN_DOUBLECLICKED = 5;

// List box messages and notifications.
const UINT LB_ADDSTRING = 0x0180;
const UINT LB_INSERTSTRING = 0x0181;
const UINT LB_DELETESTRING = 0x0182;
const UINT LB_RESETCONTENT = 0x0184;
const UINT LB_SETCURSEL = 0x0186;
const UINT LB_GETCURSEL = 0x0188;
const UINT LB_GETTEXT = 0x0189;
const UINT LB_GETTEXTLEN = 0x018A;
const UINT LB_GETCOUNT = 0x018B;
const UINT LB_SETCOUNT = 0x01A7;
const UINT LB_SETCARETINDEX = 0x019E;
const UINT LBN_SELCHANGE = 1;
const UINT LBN_SETFOCUS = 4;
// Sent as WM_NOTIFY (list_box_owner_data.h).
const UINT LBN_GETDISPINFO = 0u - 2100u;

// The layer's own: a list box sends it to its dialog with the whole text
// typed (or pasted) into it so far, much as the original platform sends
// WM_CHARTOITEM with each character typed. lParam points to a TEXTTOITEM.
// The dialog answers with the row to select as if the user had clicked it,
// TTI_DEFAULT for the list box's own search (what the default handling
// answers), or TTI_HANDLED when it has done all there is to do itself.
const UINT WM_TEXTTOITEM = 0x8001;
const LRESULT TTI_DEFAULT = -1;
const LRESULT TTI_HANDLED = -2;

// WM_COPYDATA's lParam: data another program sends the window.
struct COPYDATASTRUCT
{
    ULONG_PTR dwData; // what the data is, as sender and window agree
    DWORD cbData;     // its size in bytes
    const void* lpData;
};

struct TEXTTOITEM
{
    const char* text; // UTF-8, without line breaks
    BOOL pasted;      // from the clipboard rather than typed
};

// Progress bar messages.
const UINT PBM_SETRANGE = WM_USER + 1;
// Comes to 0x0402. Numbers from WM_USER up belong to the receiving window's class, so another
// class may read the same number differently.
const UINT PBM_SETPOS = WM_USER + 2;
const UINT PBM_GETPOS = WM_USER + 8;

// System commands.
const UINT SC_MINIMIZE = 0xF020;
const UINT SC_MAXIMIZE = 0xF030;
const UINT SC_CLOSE = 0xF060;
const UINT SC_RESTORE = 0xF120;

// WM_SIZE kinds.
const UINT SIZE_RESTORED = 0;
const UINT SIZE_MINIMIZED = 1;
const UINT SIZE_MAXIMIZED = 2;

// WM_SIZING edges.
const UINT WMSZ_LEFT = 1;
const UINT WMSZ_RIGHT = 2;
const UINT WMSZ_TOP = 3;
// Each corner is the sum of its edges, here 3 + 1, but these are not bit flags: WMSZ_TOP (3) is
// not left and right together.
const UINT WMSZ_TOPLEFT = 4;
const UINT WMSZ_TOPRIGHT = 5;
const UINT WMSZ_BOTTOM = 6;
const UINT WMSZ_BOTTOMLEFT = 7;
const UINT WMSZ_BOTTOMRIGHT = 8;

// List view messages: a list of items, each with a check box when the
// extended style LVS_EX_CHECKBOXES is set. The check box is the item's
// state image: 1 unchecked, 2 checked.
const UINT LVM_FIRST = 0x1000;
const UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
const UINT LVM_INSERTITEMA = LVM_FIRST + 7;
const UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
const UINT LVM_SETITEMSTATE = LVM_FIRST + 43;
const UINT LVM_GETITEMSTATE = LVM_FIRST + 44;
const UINT LVM_GETITEMTEXTA = LVM_FIRST + 45;
const UINT LVM_SETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 54;
const UINT LVM_GETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 55;
const UINT LVIF_TEXT = 0x1;
const UINT LVIF_STATE = 0x8;
const UINT LVIS_FOCUSED = 0x1;
const UINT LVIS_SELECTED = 0x2;
const UINT LVIS_STATEIMAGEMASK = 0xF000;
const DWORD LVS_EX_CHECKBOXES = 0x4;
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT index)
{
    return index << 12;
}

struct LVITEMA
{
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    char* pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};
