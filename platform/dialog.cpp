/*
 * Builds a dialog's window from its template, then either runs it modally or leaves it modeless.
 * DoModal and Create share CreateWindowFromTemplate, which attaches the window before OnInitDialog
 * runs the first data exchange. EndDialog and OnWindowGone set m_ended and leave the loop if one
 * is running, so a dialog can end at any stage, even before it is shown.
 */
#include "dialog.h"

#include "accessibility.h"
#include "dialog_keys.h"
#include "dialog_window.h"
#include "paint_now.h"
#include "resource_types.h"
#include "win_app.h"
#include "window_manager_hints.h"

#include <QEventLoop>
#include <QPointer>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

void DDX_Control(CDataExchange* exchange, int id, CWnd& control)
{
    // Each UpdateData comes through here again; a control already attached is left as it is.
    if (control.m_hWnd || !exchange || !exchange->m_pDlgWnd)
        return;
    CWnd* dialog = exchange->m_pDlgWnd;
    HWND child = IsWindow(dialog->m_hWnd) ? dialog->m_hWnd->FindChild(id) : nullptr;
    if (child)
        control.SubclassWindow(child);
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent)
{
}

CDialog::~CDialog()
{
    DestroyWindow();
}

bool CDialog::CreateWindowFromTemplate(CWnd* owner)
{
    const DialogTemplate* dialog = FindTemplate();
    if (!dialog || m_hWnd)
        return false;
    InstallDialogKeys();
    InstallAccessibility();
    if (!owner) {
        CWnd* main = AfxGetMainWnd();
        // A dialog that is itself the main window must not become its own owner.
        if (main != this && main && IsWindow(main->m_hWnd))
            owner = main;
    }
    auto* window = new DialogWindow(*dialog, owner ? owner->m_hWnd : nullptr);
    SubclassWindow(window);
    // Reset before the virtual calls below: OnInitDialog may already call EndDialog, and a later
    // reset would lose its result.
    m_result = 0;
    m_ended = false;
    OnWindowCreated();
    // The first control that takes the focus gets it now, in the template's
    // order, unless the dialog gave it to one itself: a resize before the
    // window is first activated (a window manager's, at a larger font) may
    // lay the controls out in another order, and the focus would follow
    // that instead.
    if (OnInitDialog() && IsWindow(window))
        window->FocusFirstTabStop();
    // OnInitDialog may have destroyed the window.
    return IsWindow(window);
}

std::intptr_t CDialog::DoModal()
{
    if (!CreateWindowFromTemplate(m_pParentWnd))
        return -1;
    QWidget* frame = m_hWnd->Widget();
    // Ended during OnInitDialog: the dialog is never shown, and its result is still returned.
    if (!m_ended) {
        frame->setWindowModality(Qt::ApplicationModal);
        frame->show();
    }
    // Showing may itself have ended the dialog, through a size handler.
    if (!m_ended && IsWindow(m_hWnd)) {
        QEventLoop loop;
        m_loop = &loop;
        loop.exec(QEventLoop::DialogExec);
        // The loop lives on this stack frame; a later EndDialog must not reach it.
        m_loop = nullptr;
    }
    // Read before DestroyWindow, while the handle still leads to the owner, which may be the main
    // window chosen by default.
    const HWND owner = IsWindow(m_hWnd) ? m_hWnd->parent : nullptr;
    const QPointer<QWidget> ownerFrame = IsWindow(owner) && owner->Widget() ? owner->Widget()->window() : nullptr;
    DestroyWindow();
    ReturnFocusAfterModal(ownerFrame);
    return m_result;
}

bool CDialog::Create(UINT templateId, CWnd* parent)
{
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    if (!CreateWindowFromTemplate(parent))
        return false;
    if (m_hWnd->style & WS_VISIBLE) {
        m_hWnd->Widget()->show();
        PaintNow(m_hWnd->Widget());
    }
    return true;
}

void CDialog::OnWindowGone()
{
    m_ended = true;
    if (m_loop)
        m_loop->exit(0);
}

void CDialog::EndDialog(int result)
{
    m_result = result;
    m_ended = true;
    // Only hidden, so that the handler that called this still has its window; DoModal destroys it
    // after the loop.
    if (IsWindow(m_hWnd))
        m_hWnd->Widget()->hide();
    if (m_loop)
        m_loop->exit(0);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(false);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return true;
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

const DialogTemplate* CDialog::FindTemplate()
{
    return FindDialogTemplate(static_cast<int>(m_nIDTemplate));
}
