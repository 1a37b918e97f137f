#pragma once

// The open-file (and save-file) dialog. The filter is written as pairs of
// a description and patterns separated by "|" and ended by "||":
//   "Config files (*.cfg)|*.cfg|All files (*.*)|*.*||"
// "*.*" matches every file, also those without a dot in their name.
//
// The dialog opens in the folder where imported dictionaries live,
// $XDG_DATA_HOME/vordana (~/.local/share/vordana), when there is one, else
// in the working directory. It remembers nothing from one run to the next
// and writes no settings.
//
// Unless OFN_NOCHANGEDIR is given, choosing a file makes its folder the
// working directory, as the original platform's dialog does; relative
// paths in what the file names are then taken from there.

#include "wnd.h"

#include <string>
#include <vector>

class CFileDialog
{
public:
    CFileDialog(BOOL openFileDialog, const char* defaultExtension = nullptr, const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* parent = nullptr);

    // IDOK when the user chose a file, IDCANCEL otherwise.
    std::intptr_t DoModal();

    // The full path of the chosen file.
    CString GetPathName() const { return CString(m_path); }

private:
    bool m_open;
    std::string m_defaultExtension;
    std::string m_fileName;
    DWORD m_flags;
    std::string m_filter;
    CWnd* m_parent;
    std::string m_path;
};

// The name filters a filter string gives, as Qt's file dialog takes them,
// and, for each, the description shown.
struct FileDialogFilter
{
    std::string description;
    std::string patterns; // space separated, "*" for every file
};
std::vector<FileDialogFilter> ParseFileDialogFilter(const std::string& filter);

// Where imported pairs live: vordana/ in the user's data folder
// ($XDG_DATA_HOME when set to an absolute path, else ~/.local/share),
// whether it exists or not; empty when neither variable says where.
std::string ImportedPairsFolder();

// The folder the dialog opens in: ImportedPairsFolder() when it exists,
// else the working directory. Creates nothing.
std::string FileDialogStartFolder();
