/*
 * Supplies one DWORD constant per style, made by passing a helper macro to a list macro that calls
 * it once for each name and value. The values live in separate number spaces, so a number alone
 * does not identify a style: 0x00020000 is WS_GROUP, WS_MINIMIZEBOX and WS_EX_STATICEDGE, and 0x1
 * is BS_DEFPUSHBUTTON, ES_CENTER and LBS_NOTIFY among others. Code reading a style word must know
 * the control's kind and whether the word holds ordinary or extended (WS_EX_) styles. A name, by
 * contrast, may stand in the list once only, since a second entry would define the same constant
 * again.
 */
#pragma once

// Window, dialog and control styles, as on the original platform. Each is
// listed once, with its value: the list makes the constants below, and the
// resource compiler knows each style by the same list (style_names.cpp).

#include "win_types.h"

// X(name, value) for each style; a value may use the styles before it.
#define VORDANA_STYLES(X)                                                                                              \
    X(WS_OVERLAPPED, 0x00000000)                                                                                       \
    X(WS_POPUP, 0x80000000)                                                                                            \
    X(WS_CHILD, 0x40000000)                                                                                            \
    X(WS_MINIMIZE, 0x20000000)                                                                                         \
    X(WS_VISIBLE, 0x10000000)                                                                                          \
    X(WS_DISABLED, 0x08000000)                                                                                         \
    X(WS_CLIPSIBLINGS, 0x04000000)                                                                                     \
    X(WS_CLIPCHILDREN, 0x02000000)                                                                                     \
    X(WS_MAXIMIZE, 0x01000000)                                                                                         \
    X(WS_CAPTION, 0x00C00000)                                                                                          \
    X(WS_BORDER, 0x00800000)                                                                                           \
    X(WS_DLGFRAME, 0x00400000)                                                                                         \
    X(WS_VSCROLL, 0x00200000)                                                                                          \
    X(WS_HSCROLL, 0x00100000)                                                                                          \
    X(WS_SYSMENU, 0x00080000)                                                                                          \
    X(WS_THICKFRAME, 0x00040000)                                                                                       \
    X(WS_GROUP, 0x00020000)                                                                                            \
    X(WS_TABSTOP, 0x00010000)                                                                                          \
    X(WS_MINIMIZEBOX, 0x00020000)                                                                                      \
    X(WS_MAXIMIZEBOX, 0x00010000)                                                                                      \
    X(WS_EX_DLGMODALFRAME, 0x00000001)                                                                                 \
    X(WS_EX_STATICEDGE, 0x00020000)                                                                                    \
    X(WS_EX_CLIENTEDGE, 0x00000200)                                                                                    \
    X(WS_EX_APPWINDOW, 0x00040000)                                                                                     \
    X(WS_EX_TOOLWINDOW, 0x00000080)                                                                                    \
    X(DS_3DLOOK, 0x0004)                                                                                               \
    X(DS_FIXEDSYS, 0x0008)                                                                                             \
    X(DS_SETFONT, 0x0040)                                                                                              \
    X(DS_MODALFRAME, 0x0080)                                                                                           \
    X(DS_CENTER, 0x0800)                                                                                               \
    X(BS_PUSHBUTTON, 0x0)                                                                                              \
    X(BS_DEFPUSHBUTTON, 0x1)                                                                                           \
    X(BS_CHECKBOX, 0x2)                                                                                                \
    X(BS_AUTOCHECKBOX, 0x3)                                                                                            \
    X(BS_RADIOBUTTON, 0x4)                                                                                             \
    X(BS_3STATE, 0x5)                                                                                                  \
    X(BS_AUTO3STATE, 0x6)                                                                                              \
    X(BS_GROUPBOX, 0x7)                                                                                                \
    X(BS_AUTORADIOBUTTON, 0x9)                                                                                         \
    X(BS_TYPEMASK, 0xF)                                                                                                \
    X(BS_NOTIFY, 0x4000)                                                                                               \
    X(BS_FLAT, 0x8000)                                                                                                 \
    X(ES_LEFT, 0x0)                                                                                                    \
    X(ES_CENTER, 0x1)                                                                                                  \
    X(ES_RIGHT, 0x2)                                                                                                   \
    X(ES_MULTILINE, 0x4)                                                                                               \
    X(ES_AUTOVSCROLL, 0x40)                                                                                            \
    X(ES_AUTOHSCROLL, 0x80)                                                                                            \
    X(ES_READONLY, 0x800)                                                                                              \
    X(ES_WANTRETURN, 0x1000)                                                                                           \
    X(LBS_NOTIFY, 0x1)                                                                                                 \
    X(LBS_SORT, 0x2)                                                                                                   \
    X(LBS_NOREDRAW, 0x4)                                                                                               \
    X(LBS_MULTIPLESEL, 0x8)                                                                                            \
    X(LBS_NOINTEGRALHEIGHT, 0x100)                                                                                     \
    X(LBS_STANDARD, LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER)                                                    \
    X(SS_LEFT, 0x0)                                                                                                    \
    X(SS_CENTER, 0x1)                                                                                                  \
    X(SS_RIGHT, 0x2)                                                                                                   \
    X(SS_ICON, 0x3)                                                                                                    \
    X(SS_TYPEMASK, 0x1F)                                                                                               \
    X(PBS_SMOOTH, 0x1)                                                                                                 \
    X(PBS_VERTICAL, 0x4)                                                                                               \
    X(LVS_REPORT, 0x1)                                                                                                 \
    X(LVS_LIST, 0x3)                                                                                                   \
    X(LVS_SINGLESEL, 0x4)                                                                                              \
    X(LVS_SHOWSELALWAYS, 0x8)                                                                                          \
    X(LVS_NOCOLUMNHEADER, 0x4000)

// Turns one entry into a whole definition, semicolon included, which is why the entries need no
// separators. The value is pasted as it stands, harmless here because it is the entire
// initializer; a helper that puts it inside a larger expression needs parentheses, as
// LBS_STANDARD's value contains | operators. DWORD is unsigned, so WS_POPUP (0x80000000) stays
// positive. Where unsigned long has 64 bits, ~WS_CHILD also sets the upper 32. A namespace-scope
// const has internal linkage in C++, so several source files can include these definitions without
// clashing at link time.
#define VORDANA_DEFINE_STYLE(name, value) const DWORD name = value;
// Defines the constants in list order, so a combined value must come after its parts: LBS_STANDARD
// becomes 0x1 | 0x2 | 0x00200000 | 0x00800000 = 0x00A00003 and would not compile if moved above
// WS_VSCROLL. Not every constant is a single bit. WS_CAPTION is WS_BORDER and WS_DLGFRAME
// together, so a test for it must compare all of 0x00C00000. Button kinds are numbers: mask with
// BS_TYPEMASK, then compare, because 0x3 (BS_AUTOCHECKBOX) & BS_CHECKBOX is nonzero too.
// SS_TYPEMASK serves static controls likewise. Styles equal to zero, such as WS_OVERLAPPED, cannot
// be found with & at all.
VORDANA_STYLES(VORDANA_DEFINE_STYLE)
#undef VORDANA_DEFINE_STYLE
