#pragma once

#include "framework.h"

// The application: shows the main dialog modally and ends when it closes.
class CDictApp : public CWinApp
{
public:
    CDictApp();
    ~CDictApp() override;

    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};
