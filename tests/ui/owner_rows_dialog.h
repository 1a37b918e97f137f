#pragma once

// The test dialog with keys (IDD_KEYS) as the owner of its list box's rows:
// it gives the texts of |rows| when the list asks, and records each request.

#include "framework.h"

#include <string>
#include <utility>
#include <vector>

class OwnerRowsDialog : public CDialog
{
public:
    explicit OwnerRowsDialog(std::vector<std::string> rows);

    // Shows the dialog and makes its list show the rows.
    bool Open();

    std::vector<std::string> rows;
    // Each request as (first row, number of rows).
    std::vector<std::pair<int, int>> requests;

    // The rows asked for in all requests together.
    long long RowsAsked() const;

protected:
    void OnGetTexts(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()
};
