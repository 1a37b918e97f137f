#pragma once

// CDialog: a window made from a dialog template. DoModal shows it and runs
// a loop of its own until EndDialog, then destroys the window and returns
// the result EndDialog gave; Create makes a modeless one. The template's
// controls are bound to member objects in DoDataExchange with DDX_Control.
// The commands IDOK and IDCANCEL call the virtual OnOK and OnCancel, which
// end the dialog unless a derived class decides otherwise.

#include "wnd.h"

class QEventLoop;
struct DialogTemplate;

class CDataExchange
{
public:
    CDataExchange(CWnd* dialog, bool saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    CWnd* m_pDlgWnd;
    bool m_bSaveAndValidate;
};

// Attaches |control| to the dialog's control |id|, once.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)

public:
    explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog modally; returns EndDialog's result, or -1 when the
    // template cannot be found.
    virtual std::intptr_t DoModal();

    // Creates the dialog as a modeless window; shown at once if the template
    // says visible.
    virtual bool Create(UINT templateId, CWnd* parent = nullptr);

    // Ends a modal dialog with |result| (hides a modeless one).
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // Runs DoDataExchange; false only if it fails.
    bool UpdateData(bool saveAndValidate = true);

protected:
    virtual void DoDataExchange(CDataExchange* exchange);

    // The template the window is made from.
    virtual const DialogTemplate* FindTemplate();
    // Called once the window exists, before OnInitDialog.
    virtual void OnWindowCreated() {}

    // A modal loop ends when its window goes, whoever destroyed it.
    void OnWindowGone() override;

public:
    UINT m_nIDTemplate;

protected:
    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()

private:
    bool CreateWindowFromTemplate(CWnd* owner);

    QEventLoop* m_loop = nullptr;
    int m_result = 0;
    bool m_ended = false;
};
