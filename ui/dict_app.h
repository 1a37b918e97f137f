#pragma once

#include "framework.h"

#include <string>

// The application: shows the main dialog modally and ends when it closes.
class CDictApp : public CWinApp
{
public:
    CDictApp();
    ~CDictApp() override;

    BOOL InitInstance() override;
    // The status the program ends with.
    int ExitInstance() override;

    // --from-menu, which the desktop entry passes.
    std::vector<std::string_view> GetCommandLineFlags() const override;

    // vordana [CONFIG]: what the argument means, and the version.
    std::string GetUsageText() const override;
    std::string GetVersionText() const override;

    DECLARE_MESSAGE_MAP()

private:
    // For --lookup: the word given or selected, in |word|. False when the
    // program is to end: a window already open took it, or it cannot be
    // had (the message is written and the status set).
    bool TakeLookupWord(std::string& word);

    int m_exitStatus = 0;
};
