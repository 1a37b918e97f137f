/*
 * Hands the About box's template id to CDialog, adding no behaviour.
 */
#include "dict_about_dialog.h"

#include "resource.h"

CDictAboutDialog::CDictAboutDialog() : CDialog(IDD_ABOUTBOX)
{
}
