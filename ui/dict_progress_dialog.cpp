/*
 * Binds the progress bar and sets its range while the window is being created, so SetPosition may
 * be called only after that.
 */
#include "dict_progress_dialog.h"

#include "resource.h"

BEGIN_MESSAGE_MAP(CDictProgressDialog, CDialog)
END_MESSAGE_MAP()

CDictProgressDialog::CDictProgressDialog() : CDialog(IDD_PROGRESS)
{
}

CDictProgressDialog::~CDictProgressDialog()
{
    DestroyWindow();
}

void CDictProgressDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PROGRESS, m_progress);
}

BOOL CDictProgressDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // MAKELPARAM packs the lower limit 0 and the upper limit 100 into one argument.
    m_progress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    return TRUE;
}

void CDictProgressDialog::SetPosition(int value)
{
    m_progress.SendMessage(PBM_SETPOS, static_cast<WPARAM>(value));
}
