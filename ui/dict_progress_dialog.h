#pragma once

#include "framework.h"

// The small window that shows "Build Dictionary" above a progress bar while
// a dictionary is read or the word list filled. It takes no input.
class CDictProgressDialog : public CDialog
{
public:
    CDictProgressDialog();
    ~CDictProgressDialog() override;

    // Moves the bar; values outside 0..100 show at the nearer end.
    void SetPosition(int value);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

    DECLARE_MESSAGE_MAP()

private:
    CProgressCtrl m_progress;
};
