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

    // --from-menu, which the desktop entry passes.
    std::vector<std::string_view> GetCommandLineFlags() const override;

    // vordana [CONFIG]: what the argument means, and the version.
    std::string GetUsageText() const override;
    std::string GetVersionText() const override;

    DECLARE_MESSAGE_MAP()
};
