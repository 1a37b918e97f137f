#pragma once

// The resource script compiled into data. The resource compiler writes
// these tables as C++ at build time; the program registers them at start-up
// and the layer finds dialogs, strings and icons by id.

#include <cstddef>

struct DialogItemTemplate
{
    const char* className; // one of control_classes.h, else a static control
    const char* text;      // caption; empty when none
    int id;
    int x, y, cx, cy;      // dialog units
    unsigned long style;
    unsigned long exStyle;
};

struct DialogTemplate
{
    int id;
    bool extended;         // DIALOGEX rather than DIALOG
    int x, y, cx, cy;      // dialog units
    unsigned long style;
    unsigned long exStyle;
    const char* caption;   // empty when none
    const char* fontName;  // empty when none
    int fontPointSize;
    const DialogItemTemplate* items;
    std::size_t itemCount;
};

struct StringResource
{
    int id;
    const char* text;
};

struct IconResource
{
    int id;
    const unsigned char* data; // the icon file's bytes
    std::size_t size;
};

struct ResourceTable
{
    const DialogTemplate* dialogs;
    std::size_t dialogCount;
    const StringResource* strings;
    std::size_t stringCount;
    const IconResource* icons;
    std::size_t iconCount;
};

// Adds |table| to the program's resources; a look-up searches the tables in
// the order they were added. Called from a compiled script's static
// initialiser.
void RegisterResources(const ResourceTable* table);

// The registered table's entries, or null when there is none with that id.
const DialogTemplate* FindDialogTemplate(int id);
const StringResource* FindStringResource(int id);
const IconResource* FindIconResource(int id);
