#pragma once

// The window classes a dialog template may name for its controls, and the
// control each makes. One list for the layer, which makes the controls,
// and for the resource compiler, which writes the names: standard C++ only.

#include <cstddef>
#include <string_view>

enum class ControlKind
{
    kStatic,
    kButton,
    kEdit,
    kListBox,
    kTab,
    kProgress,
    kListView,
};

struct ControlClass
{
    std::string_view name; // as templates spell it
    ControlKind kind;
    bool predefined;       // a resource script may name it without quotes
};

// The first class of each kind is the one that kind is spelled with.
inline constexpr ControlClass kControlClasses[] = {
    {"Static", ControlKind::kStatic, true},
    {"Button", ControlKind::kButton, true},
    {"Edit", ControlKind::kEdit, true},
    {"ListBox", ControlKind::kListBox, true},
    // There is no combo box or scroll bar here: like any class not listed,
    // they give a static control, so that a template still loads.
    {"ComboBox", ControlKind::kStatic, true},
    {"ScrollBar", ControlKind::kStatic, true},
    {"SysTabControl32", ControlKind::kTab, false},
    {"msctls_progress32", ControlKind::kProgress, false},
    {"SysListView32", ControlKind::kListView, false},
};

// Class names are compared without regard to case, as on the original
// platform.
constexpr bool SameClassName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The listed class named |name|, or null.
constexpr const ControlClass* FindControlClass(std::string_view name)
{
    for (const ControlClass& known : kControlClasses) {
        if (SameClassName(known.name, name))
            return &known;
    }
    return nullptr;
}

// The control a class of |name| makes: a static one for a class not listed.
constexpr ControlKind ControlKindOf(std::string_view name)
{
    const ControlClass* known = FindControlClass(name);
    return known ? known->kind : ControlKind::kStatic;
}

// The name |kind| is spelled with in templates.
constexpr std::string_view ControlClassName(ControlKind kind)
{
    for (const ControlClass& known : kControlClasses) {
        if (known.kind == kind)
            return known.name;
    }
    return {};
}
