#pragma once

// The basic types and values of the window services the program is written
// against. The values are those of the original platform's documented
// interface, so that numbers in resource scripts and messages mean the same.

#include <cstdint>

typedef int BOOL;
typedef unsigned int UINT;
typedef unsigned long DWORD;
typedef std::uintptr_t WPARAM;
typedef std::intptr_t LPARAM;
typedef std::intptr_t LRESULT;
typedef std::uintptr_t UINT_PTR;
typedef std::uintptr_t ULONG_PTR;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Handles are opaque pointers to the layer's own objects.
typedef struct PlatformWindow* HWND;
typedef struct PlatformMenu* HMENU;
typedef struct PlatformIcon* HICON;
typedef struct PlatformDC* HDC;

// The header of every WM_NOTIFY: which control sends it and why.
struct NMHDR
{
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};

struct RECT
{
    long left;
    long top;
    long right;
    long bottom;
};
typedef RECT* LPRECT;

inline UINT LOWORD(std::uintptr_t value) { return static_cast<UINT>(value & 0xFFFF); }
inline UINT HIWORD(std::uintptr_t value) { return static_cast<UINT>((value >> 16) & 0xFFFF); }
inline WPARAM MAKEWPARAM(UINT low, UINT high) { return static_cast<WPARAM>((low & 0xFFFF) | ((high & 0xFFFF) << 16)); }
inline LPARAM MAKELPARAM(UINT low, UINT high) { return static_cast<LPARAM>((low & 0xFFFF) | ((high & 0xFFFF) << 16)); }

// Dialog results and standard control ids, X(name, value) for each. Listed
// once, for the constants below and for the resource compiler, which knows
// them by name.
#define VORDANA_DIALOG_IDS(X) \
    X(IDOK, 1)                \
    X(IDCANCEL, 2)            \
    X(IDABORT, 3)             \
    X(IDRETRY, 4)             \
    X(IDIGNORE, 5)            \
    X(IDYES, 6)               \
    X(IDNO, 7)                \
    X(IDHELP, 9)              \
    X(IDC_STATIC, -1)

#define VORDANA_DEFINE_ID(name, value) const int name = value;
VORDANA_DIALOG_IDS(VORDANA_DEFINE_ID)
#undef VORDANA_DEFINE_ID

// The standard Help command.
const UINT ID_HELP = 0xE146;

// Message box types.
const UINT MB_OK = 0x0;
const UINT MB_OKCANCEL = 0x1;
const UINT MB_ABORTRETRYIGNORE = 0x2;
const UINT MB_YESNOCANCEL = 0x3;
const UINT MB_YESNO = 0x4;
const UINT MB_RETRYCANCEL = 0x5;
const UINT MB_TYPEMASK = 0xF;
const UINT MB_ICONHAND = 0x10;
const UINT MB_ICONERROR = MB_ICONHAND;
const UINT MB_ICONQUESTION = 0x20;
const UINT MB_ICONEXCLAMATION = 0x30;
const UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
const UINT MB_ICONASTERISK = 0x40;
const UINT MB_ICONINFORMATION = MB_ICONASTERISK;
const UINT MB_ICONMASK = 0xF0;
// The default button, the one Enter presses: the first unless one of
// these names another.
const UINT MB_DEFBUTTON1 = 0x0;
const UINT MB_DEFBUTTON2 = 0x100;
const UINT MB_DEFBUTTON3 = 0x200;
const UINT MB_DEFBUTTON4 = 0x300;
const UINT MB_DEFMASK = 0xF00;

// Menu item flags.
const UINT MF_STRING = 0x0;
const UINT MF_GRAYED = 0x1;
const UINT MF_DISABLED = 0x2;
const UINT MF_CHECKED = 0x8;
const UINT MF_POPUP = 0x10;
const UINT MF_SEPARATOR = 0x800;

// System metrics.
const int SM_CXSCREEN = 0;
const int SM_CYSCREEN = 1;
const int SM_CXICON = 11;
const int SM_CYICON = 12;
const int SM_CXSMICON = 49;
const int SM_CYSMICON = 50;

// SetWindowPos.
const UINT SWP_NOSIZE = 0x1;
const UINT SWP_NOMOVE = 0x2;
const UINT SWP_NOZORDER = 0x4;
const UINT SWP_NOACTIVATE = 0x10;
const UINT SWP_SHOWWINDOW = 0x40;
const UINT SWP_HIDEWINDOW = 0x80;

// ShowWindow.
const int SW_HIDE = 0;
const int SW_SHOWNORMAL = 1;
const int SW_SHOWMINIMIZED = 2;
const int SW_SHOWMAXIMIZED = 3;
const int SW_MAXIMIZE = 3;
const int SW_SHOW = 5;
const int SW_MINIMIZE = 6;
const int SW_RESTORE = 9;

// Icons of a window.
const int ICON_SMALL = 0;
const int ICON_BIG = 1;

// Open-file dialog options.
const DWORD OFN_READONLY = 0x1;
const DWORD OFN_OVERWRITEPROMPT = 0x2;
const DWORD OFN_HIDEREADONLY = 0x4;
const DWORD OFN_NOCHANGEDIR = 0x8;
const DWORD OFN_SHOWHELP = 0x10;
const DWORD OFN_PATHMUSTEXIST = 0x800;
const DWORD OFN_FILEMUSTEXIST = 0x1000;

// Property sheet header flags.
const DWORD PSH_NOAPPLYNOW = 0x80;
const DWORD PSH_HASHELP = 0x200;

// Button states.
const int BST_UNCHECKED = 0;
const int BST_CHECKED = 1;

const int LB_ERR = -1;
