#pragma once

// The application object. The program defines one global instance of a
// class derived from CWinApp; the framework's entry point (app_main.cpp)
// starts Qt, names the application after the executable when the object
// gave no name, and runs InitInstance. When that returns false the program
// ends without a message loop of its own.

#include "cmd_target.h"

#include <string>
#include <string_view>
#include <vector>

class CWnd;

class CWinApp : public CCmdTarget
{
public:
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // The icon of resource |id|, shared; null when there is none.
    HICON LoadIcon(UINT id) const;

    // Nothing to do on this platform: Qt draws every control in the
    // desktop's own style.
    BOOL Enable3dControlsStatic() { return TRUE; }

    // The standard Help command. The program has no help file, so there is
    // nothing to open.
    void OnHelp();

    // The window the program runs in, set by the program.
    CWnd* m_pMainWnd = nullptr;

    // The application's name: the one given at construction, else the
    // executable's file name without extension.
    const char* m_pszAppName = nullptr;

    // Called by the entry point with the executable's path.
    void SetNameFromExecutable(const char* path);

    // What --help prints, and what follows a mistake on the command line.
    // The program says what its arguments mean; this one only names them.
    virtual std::string GetUsageText() const;
    // What --version prints: the name and version, one line.
    virtual std::string GetVersionText() const;

    // The file named on the command line, or null when none was. Set by the
    // entry point before InitInstance runs.
    const char* GetCommandLineFile() const;
    void SetCommandLineFile(const std::string& path);

    // The program's own command-line flags ("--name", no value); none here.
    virtual std::vector<std::string_view> GetCommandLineFlags() const { return {}; }
    // Whether |flag|, one of those, was given. Set by the entry point
    // before InitInstance runs.
    bool HasCommandLineFlag(std::string_view flag) const;
    void SetCommandLineFlags(std::vector<std::string> flags);

    DECLARE_MESSAGE_MAP()

private:
    std::string m_name;
    std::string m_commandLineFile;
    bool m_haveCommandLineFile = false;
    std::vector<std::string> m_commandLineFlags;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
const char* AfxGetAppName();

// Control hosting needs no preparation on this platform: every control is a
// Qt widget.
void AfxEnableControlContainer();

// Reads the command line, starts Qt and runs the application object; what
// main() calls. --help and --version print and return 0, a mistake on the
// command line returns 2, both before Qt starts; no display returns 1. Qt
// sees its own options only.
int RunApplication(int argc, char** argv);
