// The names a script may use for the platform's styles and standard ids.
// The values come from the platform headers themselves, so that the program
// and its compiled resources cannot disagree about a bit.

#include "rc_compiler.h"

#include "win_styles.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace vordana_rc {

namespace {

struct NamedConstant
{
    std::string_view name;
    std::int64_t value;
};

// Spelling each name once keeps a name from being paired with another's value.
#define VORDANA_RC_NAME(constant) NamedConstant{#constant, static_cast<std::int64_t>(constant)}

const NamedConstant kConstants[] = {
    VORDANA_RC_NAME(WS_OVERLAPPED),
    VORDANA_RC_NAME(WS_POPUP),
    VORDANA_RC_NAME(WS_CHILD),
    VORDANA_RC_NAME(WS_MINIMIZE),
    VORDANA_RC_NAME(WS_VISIBLE),
    VORDANA_RC_NAME(WS_DISABLED),
    VORDANA_RC_NAME(WS_CLIPSIBLINGS),
    VORDANA_RC_NAME(WS_CLIPCHILDREN),
    VORDANA_RC_NAME(WS_MAXIMIZE),
    VORDANA_RC_NAME(WS_CAPTION),
    VORDANA_RC_NAME(WS_BORDER),
    VORDANA_RC_NAME(WS_DLGFRAME),
    VORDANA_RC_NAME(WS_VSCROLL),
    VORDANA_RC_NAME(WS_HSCROLL),
    VORDANA_RC_NAME(WS_SYSMENU),
    VORDANA_RC_NAME(WS_THICKFRAME),
    VORDANA_RC_NAME(WS_GROUP),
    VORDANA_RC_NAME(WS_TABSTOP),
    VORDANA_RC_NAME(WS_MINIMIZEBOX),
    VORDANA_RC_NAME(WS_MAXIMIZEBOX),

    VORDANA_RC_NAME(WS_EX_DLGMODALFRAME),
    VORDANA_RC_NAME(WS_EX_STATICEDGE),
    VORDANA_RC_NAME(WS_EX_CLIENTEDGE),
    VORDANA_RC_NAME(WS_EX_APPWINDOW),
    VORDANA_RC_NAME(WS_EX_TOOLWINDOW),

    VORDANA_RC_NAME(DS_3DLOOK),
    VORDANA_RC_NAME(DS_FIXEDSYS),
    VORDANA_RC_NAME(DS_SETFONT),
    VORDANA_RC_NAME(DS_MODALFRAME),
    VORDANA_RC_NAME(DS_CENTER),

    VORDANA_RC_NAME(BS_PUSHBUTTON),
    VORDANA_RC_NAME(BS_DEFPUSHBUTTON),
    VORDANA_RC_NAME(BS_CHECKBOX),
    VORDANA_RC_NAME(BS_AUTOCHECKBOX),
    VORDANA_RC_NAME(BS_RADIOBUTTON),
    VORDANA_RC_NAME(BS_3STATE),
    VORDANA_RC_NAME(BS_AUTO3STATE),
    VORDANA_RC_NAME(BS_GROUPBOX),
    VORDANA_RC_NAME(BS_AUTORADIOBUTTON),
    VORDANA_RC_NAME(BS_TYPEMASK),
    VORDANA_RC_NAME(BS_NOTIFY),
    VORDANA_RC_NAME(BS_FLAT),

    VORDANA_RC_NAME(ES_LEFT),
    VORDANA_RC_NAME(ES_CENTER),
    VORDANA_RC_NAME(ES_RIGHT),
    VORDANA_RC_NAME(ES_MULTILINE),
    VORDANA_RC_NAME(ES_AUTOVSCROLL),
    VORDANA_RC_NAME(ES_AUTOHSCROLL),
    VORDANA_RC_NAME(ES_READONLY),
    VORDANA_RC_NAME(ES_WANTRETURN),

    VORDANA_RC_NAME(LBS_NOTIFY),
    VORDANA_RC_NAME(LBS_SORT),
    VORDANA_RC_NAME(LBS_NOREDRAW),
    VORDANA_RC_NAME(LBS_MULTIPLESEL),
    VORDANA_RC_NAME(LBS_NOINTEGRALHEIGHT),
    VORDANA_RC_NAME(LBS_STANDARD),

    VORDANA_RC_NAME(SS_LEFT),
    VORDANA_RC_NAME(SS_CENTER),
    VORDANA_RC_NAME(SS_RIGHT),
    VORDANA_RC_NAME(SS_ICON),
    VORDANA_RC_NAME(SS_TYPEMASK),

    VORDANA_RC_NAME(PBS_SMOOTH),
    VORDANA_RC_NAME(PBS_VERTICAL),

    VORDANA_RC_NAME(IDOK),
    VORDANA_RC_NAME(IDCANCEL),
    VORDANA_RC_NAME(IDABORT),
    VORDANA_RC_NAME(IDRETRY),
    VORDANA_RC_NAME(IDIGNORE),
    VORDANA_RC_NAME(IDYES),
    VORDANA_RC_NAME(IDNO),
    VORDANA_RC_NAME(IDHELP),
    VORDANA_RC_NAME(IDC_STATIC),
};

#undef VORDANA_RC_NAME

} // namespace

bool LookUpPlatformConstant(const std::string& name, std::int64_t& value)
{
    const auto found = std::find_if(std::begin(kConstants), std::end(kConstants),
                                    [&](const NamedConstant& c) { return c.name == name; });
    if (found == std::end(kConstants))
        return false;
    value = found->value;
    return true;
}

} // namespace vordana_rc
