#pragma once

#include "framework.h"

// The About sheet of the menu bar: Version, Authors and Thanks pages with a
// single Close button.
class CDictPropertySheet : public CPropertySheet
{
    DECLARE_DYNAMIC(CDictPropertySheet)

public:
    CDictPropertySheet(const char* caption = nullptr, CWnd* parent = nullptr, UINT startPage = 0);
    ~CDictPropertySheet() override;

protected:
    // Hides OK and Help, whatever the platform shows, and names Cancel
    // "Close".
    BOOL OnInitDialog() override;

    DECLARE_MESSAGE_MAP()
};
