/*
 * The list is given only a row count; when it needs texts it sends LBN_GETDISPINFO, and the dialog
 * records the range and fills in the texts.
 */
#include "owner_rows_dialog.h"

#include "layer_dialogs.h"
#include "list_box_owner_data.h"

BEGIN_MESSAGE_MAP(OwnerRowsDialog, CDialog)
    ON_NOTIFY(LBN_GETDISPINFO, IDC_LIST, OnGetTexts)
END_MESSAGE_MAP()

OwnerRowsDialog::OwnerRowsDialog(std::vector<std::string> given) : CDialog(IDD_KEYS), rows(std::move(given))
{
}

bool OwnerRowsDialog::Open()
{
    if (!Create(IDD_KEYS))
        return false;
    ShowWindow(SW_SHOW);
    return GetDlgItem(IDC_LIST)->SendMessage(LB_SETCOUNT, rows.size()) == 0;
}

long long OwnerRowsDialog::RowsAsked() const
{
    long long asked = 0;
    for (const auto& request : requests)
        asked += request.second;
    return asked;
}

void OwnerRowsDialog::OnGetTexts(NMHDR* header, LRESULT*)
{
    auto* request = reinterpret_cast<NMLBDISPINFO*>(header);
    requests.emplace_back(request->first, request->count);
    // Hands out pointers into |rows|, so those strings must stay unchanged while the list reads
    // them. With first 10 and count 3, texts[0] to texts[2] point to rows 10 to 12.
    for (int i = 0; i < request->count; ++i)
        request->texts[i] = rows[static_cast<std::size_t>(request->first + i)].c_str();
}
