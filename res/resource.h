// The ids of vordana's resources and commands, shared by vordana.rc and the
// program. The resource compiler reads only the #define lines of this file.
#pragma once

// The About item of the window's system menu. The system reserves the low
// four bits of system-menu commands, so it stays a multiple of 16.
#define IDM_ABOUTBOX                    0x0010

#define IDD_ABOUTBOX                    100
#define IDS_ABOUTBOX                    101
#define IDD_VORDANA_DIALOG              102
#define IDR_MAINFRAME                   128
#define IDD_PROGRESS                    130
#define IDD_VERSION_PAGE                131
#define IDD_AUTHORS_PAGE                132
#define IDD_THANKS_PAGE                 133
#define IDD_IMPORT_PROGRESS 134
#define IDD_IMPORT_CHOICE 135

#define IDC_WORDS                       1002
#define IDC_LANGUAGE1                   1003
#define IDC_LANGUAGE2                   1004
#define IDC_LANGUAGE_GROUP              1007
#define IDC_TRANSLATION                 1010
#define IDC_PROGRESS                    1012
#define IDC_IMPORT_NOW 1013
#define IDC_CHOICE_TEXT 1014
#define IDC_CHOICE_LIST 1015

#define ID_FILE_READCONFIG              2001
#define ID_APP_ABOUT_SHEET              2002
// Keys only: they click the language buttons.
#define ID_CHOOSE_LANGUAGE1 2003
#define ID_CHOOSE_LANGUAGE2 2004
