#pragma once

#include "framework.h"

// The small About box of the system menu: a caption and an OK button.
class CDictAboutDialog : public CDialog
{
public:
    CDictAboutDialog();
};
