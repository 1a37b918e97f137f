#pragma once

// Dialogs and controls of a resource script as one line each, so that a
// failure shows every field side by side. Templates: the compiler's model
// and the tables it generates carry the same fields under other types.

#include <cstdio>
#include <sstream>
#include <string>

inline std::string Hex(unsigned long value)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%08lX", value);
    return text;
}

template <typename Control>
std::string ShowControl(const Control& c)
{
    std::ostringstream out;
    out << c.className << " \"" << c.text << "\" id " << c.id << " at " << c.x << "," << c.y << " size " << c.cx
        << "x" << c.cy << " style " << Hex(c.style) << " exstyle " << Hex(c.exStyle);
    return out.str();
}

// All but the controls, which the two keep differently.
template <typename Dialog>
std::string ShowDialogHeader(const Dialog& d)
{
    std::ostringstream out;
    out << (d.extended ? "DIALOGEX " : "DIALOG ") << d.id << " at " << d.x << "," << d.y << " size " << d.cx << "x"
        << d.cy << " style " << Hex(d.style) << " exstyle " << Hex(d.exStyle) << " caption \"" << d.caption
        << "\" font " << d.fontPointSize << " \"" << d.fontName << "\"";
    return out.str();
}
