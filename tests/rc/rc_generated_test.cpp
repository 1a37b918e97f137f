// The C++ that vordana-rc writes, compiled into this test: the program's
// own res/vordana.rc and tests/rc/all_statements.rc, which has every kind of
// statement. Each registers its table with the RegisterResources below.

#include "resource.h"
#include "resource_lines.h"
#include "resource_types.h"
#include "test_files.h"
#include "win_styles.h"

#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Filled by the generated static initialisers, which may run before any
// dynamic initialiser of this file: plain arrays of constants are ready then.
const int kMaxTables = 4;
// Static storage starts these pointers as null, and a slot is valid only below both g_tableCount
// and kMaxTables. The tables belong to whoever registered them; nothing here frees them.
const ResourceTable* g_tables[kMaxTables];
// Counts registrations, not filled slots, so it can exceed kMaxTables. A loop over g_tables has to
// test both limits.
int g_tableCount = 0;

} // namespace

// Has external linkage, outside the unnamed namespaces, so that code in other translation units
// can call it. It may run before main, so it uses nothing that needs dynamic initialisation.
void RegisterResources(const ResourceTable* table)
{
    if (g_tableCount < kMaxTables)
        g_tables[g_tableCount] = table;
    // A table that found no free slot is still counted. A fifth registration gives 5 here, and the
    // test that expects 2 fails instead of the surplus passing unnoticed.
    ++g_tableCount;
}

namespace {

// The two styles shared by nearly all expected controls. The progress control below is the
// exception and uses WS_CHILD alone.
const unsigned long kChild = WS_CHILD | WS_VISIBLE;

// The registered table that has the dialog |dialogId|.
const ResourceTable* TableWithDialog(int dialogId)
{
    for (int t = 0; t < g_tableCount && t < kMaxTables; ++t)
        for (std::size_t d = 0; d < g_tables[t]->dialogCount; ++d)
            if (g_tables[t]->dialogs[d].id == dialogId)
                return g_tables[t];
    return nullptr;
}

// A null table ends the loop at once and gives null, the same as an unknown id, so a lookup can be
// passed on directly and the result checked once.
const DialogTemplate* Dialog(const ResourceTable* table, int id)
{
    for (std::size_t d = 0; table && d < table->dialogCount; ++d)
        if (table->dialogs[d].id == id)
            return &table->dialogs[d];
    return nullptr;
}

// Null means that the id is absent; an empty string in the table comes back as a non-null pointer
// to "". String 603 depends on that difference.
const char* String(const ResourceTable* table, int id)
{
    for (std::size_t s = 0; table && s < table->stringCount; ++s)
        if (table->strings[s].id == id)
            return table->strings[s].text;
    return nullptr;
}

const IconResource* Icon(const ResourceTable* table, int id)
{
    for (std::size_t i = 0; table && i < table->iconCount; ++i)
        if (table->icons[i].id == id)
            return &table->icons[i];
    return nullptr;
}

// Controls are compared as text, so a failed expectation prints both sides readably and no
// equality operator is needed.
std::string Show(const DialogItemTemplate& c)
{
    return ShowControl(c);
}

// Adds the control count and whether the items pointer is null, but never its address. A dialog
// with no controls and a null pointer ends in "controls 0 none", so expected and actual need only
// agree on being null.
std::string Show(const DialogTemplate& d)
{
    return ShowDialogHeader(d) + " controls " + std::to_string(d.itemCount) + (d.items ? "" : " none");
}

// Compares by position, so the order of the controls matters. The ASSERT macros need a void
// function and leave only this one: the calling test carries on after a failure here.
void ExpectControls(const DialogTemplate* dialog, const std::vector<DialogItemTemplate>& expected)
{
    ASSERT_NE(nullptr, dialog);
    // Has to come before the loop, which indexes dialog->items by the expected size.
    ASSERT_EQ(expected.size(), dialog->itemCount);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(Show(expected[i]), Show(dialog->items[i]));
    }
}

TEST(GeneratedResources, RegisterOneTablePerScript)
{
    EXPECT_EQ(2, g_tableCount);
    EXPECT_NE(nullptr, TableWithDialog(IDD_VORDANA_DIALOG));
    EXPECT_NE(nullptr, TableWithDialog(500));
    // Both lookups could succeed in one merged table, so the pointers must differ too.
    EXPECT_NE(TableWithDialog(IDD_VORDANA_DIALOG), TableWithDialog(500));
}

TEST(GeneratedResources, ProgramDialogs)
{
    // The script may gain dialogs; these two must be there as they are.
    const ResourceTable* table = TableWithDialog(IDD_VORDANA_DIALOG);
    ASSERT_NE(nullptr, table);

    struct Case
    {
        int id;
        DialogTemplate dialog; // items are not compared here
    };
    const Case cases[] = {
        {IDD_ABOUTBOX,
         {100, true, 0, 0, 239, 138, DS_MODALFRAME | WS_CAPTION | WS_SYSMENU | DS_SETFONT, 0, "About vordana",
          "MS Sans Serif", 8, nullptr, 1}},
        {IDD_VORDANA_DIALOG,
         {102, true, 0, 0, 256, 198,
          WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_SETFONT,
          WS_EX_APPWINDOW, "", "MS Sans Serif", 8, nullptr, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const DialogTemplate* dialog = Dialog(table, c.id);
        ASSERT_NE(nullptr, dialog);
        // The cases are const, so a copy takes the borrowed items pointer. With the null from the
        // case, Show would add " none" and the texts would differ.
        DialogTemplate expected = c.dialog;
        expected.items = dialog->items; // compared below
        EXPECT_EQ(Show(expected), Show(*dialog));
        EXPECT_NE(nullptr, dialog->items);
    }

    ExpectControls(Dialog(table, IDD_ABOUTBOX),
                   {{"Button", "OK", IDOK, 182, 117, 50, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 0}});

    ExpectControls(
        Dialog(table, IDD_VORDANA_DIALOG),
        {
            {"Button", "Quit", IDCANCEL, 20, 155, 39, 14, kChild | BS_PUSHBUTTON | BS_FLAT | WS_TABSTOP, 0},
            {"ListBox", "", IDC_WORDS, 7, 34, 76, 117,
             kChild | LBS_NOTIFY | LBS_SORT | LBS_NOREDRAW | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0},
            {"Button", "Select Source Language", IDC_LANGUAGE_GROUP, 105, 7, 144, 42, kChild | BS_GROUPBOX, 0},
            {"Button", "Language 1", IDC_LANGUAGE1, 114, 22, 54, 10, kChild | BS_AUTORADIOBUTTON, 0},
            {"Button", "Language 2", IDC_LANGUAGE2, 172, 23, 54, 10, kChild | BS_AUTORADIOBUTTON, 0},
            {"Edit", "", IDC_TRANSLATION, 107, 55, 142, 113,
             kChild | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_READONLY | WS_VSCROLL | WS_BORDER |
                 WS_TABSTOP,
             0},
        });

    // The same styles as numbers, in case a constant of the headers changed
    // under both the script and this test.
    EXPECT_EQ(Hex(0x00C800C0), Hex(Dialog(table, IDD_ABOUTBOX)->style));
    // The sum is WS_VISIBLE 0x10000000, WS_CAPTION 0x00C00000, the four frame and button styles
    // 0x000F0000 and DS_SETFONT 0x40.
    EXPECT_EQ(Hex(0x10CF0040), Hex(Dialog(table, IDD_VORDANA_DIALOG)->style));
    // Index 5 is the edit control, last of the six listed above, so this line relies on the dialog
    // having that many.
    EXPECT_EQ(Hex(0x50A108C4), Hex(Dialog(table, IDD_VORDANA_DIALOG)->items[5].style));
}

TEST(GeneratedResources, ProgramStringAndIcon)
{
    const ResourceTable* table = TableWithDialog(IDD_VORDANA_DIALOG);
    ASSERT_NE(nullptr, table);
    ASSERT_NE(nullptr, String(table, IDS_ABOUTBOX));
    EXPECT_STREQ("&About vordana...", String(table, IDS_ABOUTBOX));

    const IconResource* icon = Icon(table, IDR_MAINFRAME);
    ASSERT_NE(nullptr, icon);
    // The size is passed because icon data is binary: an ICO file begins with a zero byte, and a
    // string built from the pointer alone would be empty.
    const std::string embedded(reinterpret_cast<const char*>(icon->data), icon->size);
    EXPECT_EQ(ReadFile(VORDANA_ICON_PATH), embedded);
    // 6 + 16 + 40 bytes of headers, 16 * 48 = 768 of colour and 16 * 4 = 64 of mask make 894, the
    // layout that MaskedOut relies on.
    EXPECT_EQ(894u, embedded.size());
}

// Whether the icon's mask makes pixel (x, y) transparent. The image is a
// 16x16 one after the 6-byte directory, its 16-byte entry, the 40-byte
// header and 16 rows of 48 colour bytes; the mask rows, 4 bytes each, run
// from the bottom up like the colour rows.
bool MaskedOut(const IconResource& icon, int x, int y)
{
    // For pixel (15, 3) this is 62 + 768 + 12 * 4 + 1 = 879. The 16 mask bits of a row fill two
    // bytes; the other two are padding to a 32-bit boundary.
    const std::size_t offset = 6 + 16 + 40 + 16 * 48 + static_cast<std::size_t>(15 - y) * 4 + x / 8;
    // The leftmost pixel is the highest bit, so x = 15 tests 0x80 >> 7 = 0x01. An offset past the
    // data counts as not masked.
    return offset < icon.size && (icon.data[offset] & (0x80 >> (x % 8))) != 0;
}

TEST(GeneratedResources, ProgramIconDecodesWithQt)
{
    const ResourceTable* table = TableWithDialog(IDD_VORDANA_DIALOG);
    ASSERT_NE(nullptr, table);
    ASSERT_NE(nullptr, Icon(table, IDR_MAINFRAME));
    const IconResource& icon = *Icon(table, IDR_MAINFRAME);
    const QImage image = QImage::fromData(icon.data, static_cast<int>(icon.size), "ICO");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(16, image.width());
    EXPECT_EQ(16, image.height());

    // Qt 6.4 leaves the mask of an icon of fewer than 32 bits unapplied, so
    // a transparent pixel is checked for its black colour, which is right
    // either way, and for its bit in the mask.
    struct Case
    {
        const char* what;
        int x, y;
        bool transparent;
        QRgb colour;
    };
    const Case cases[] = {
        {"transparent corner", 0, 0, true, qRgb(0, 0, 0)},
        {"transparent right edge", 15, 3, true, qRgb(0, 0, 0)},
        {"transparent below the tails", 0, 15, true, qRgb(0, 0, 0)},
        {"blue outline", 1, 0, false, qRgb(0x1F, 0x4E, 0x9A)},
        {"blue bubble", 2, 1, false, qRgb(0x3A, 0x7B, 0xD5)},
        {"white words", 3, 2, false, qRgb(0xFF, 0xFF, 0xFF)},
        {"orange outline", 4, 7, false, qRgb(0xB3, 0x4A, 0x00)},
        {"orange bubble", 8, 11, false, qRgb(0xF5, 0x8A, 0x1F)},
        {"orange tail", 12, 15, false, qRgb(0xB3, 0x4A, 0x00)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRgb pixel = image.pixel(c.x, c.y);
        // Alpha is cut off on both sides, because qRgb sets it to 255 while a masked pixel's alpha
        // depends on whether Qt applied the mask.
        EXPECT_EQ(Hex(c.colour & 0xFFFFFF), Hex(pixel & 0xFFFFFF));
        if (!c.transparent) {
            EXPECT_EQ(255, qAlpha(pixel));
        }
        EXPECT_EQ(c.transparent, MaskedOut(icon, c.x, c.y));
    }
}

TEST(GeneratedResources, EveryStatementSurvivesCompilation)
{
    const ResourceTable* table = TableWithDialog(500);
    ASSERT_NE(nullptr, table);
    ASSERT_EQ(2u, table->dialogCount);
    EXPECT_EQ(nullptr, table->icons);
    EXPECT_EQ(0u, table->iconCount);

    struct Case
    {
        int id;
        DialogTemplate dialog;
    };
    // The escaped question marks keep a compiler with trigraphs from turning the sequence before
    // the "<" into "#" in this expected text.
    const Case cases[] = {
        {500,
         {500, true, 10, 20, 300, 200, DS_MODALFRAME | WS_POPUP | WS_CAPTION | DS_SETFONT,
          WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME, "Every \"control\" \\ \?\?= <\xC8\x9B>", "Tahoma", 9, nullptr, 14}},
        {520, {520, false, 0, 0, 1, 1, WS_POPUP | WS_BORDER | WS_SYSMENU, 0, "", "", 0, nullptr, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const DialogTemplate* dialog = Dialog(table, c.id);
        ASSERT_NE(nullptr, dialog);
        DialogTemplate expected = c.dialog;
        // Dialog 520 has no controls, so its expected pointer stays null and the generated table
        // must hold null as well.
        if (c.dialog.itemCount > 0)
            expected.items = dialog->items;
        EXPECT_EQ(Show(expected), Show(*dialog));
    }

    // The negative position of "centre" shows that signs are kept, and the last row, without
    // WS_VISIBLE, that the style is not added to a control that lacks it.
    ExpectControls(
        Dialog(table, 500),
        {
            {"Static", "left", 501, 1, 2, 3, 4, kChild | SS_LEFT | WS_GROUP, 0},
            {"Static", "right", 502, 5, 6, 7, 8, kChild | SS_RIGHT | SS_ICON | WS_GROUP, 0},
            {"Static", "centre", IDC_STATIC, -1, -2, 9, 10, kChild | SS_CENTER | WS_GROUP, 0},
            {"Button", "push", 504, 1, 2, 3, 4, kChild | BS_PUSHBUTTON | WS_TABSTOP | BS_FLAT, WS_EX_CLIENTEDGE},
            {"Button", "default", IDOK, 1, 2, 3, 4, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
            {"Button", "check", 506, 1, 2, 3, 4, kChild | BS_CHECKBOX | WS_TABSTOP, 0},
            {"Button", "auto check", 507, 1, 2, 3, 4, kChild | BS_AUTOCHECKBOX, 0},
            {"Button", "radio", 508, 1, 2, 3, 4, kChild | BS_RADIOBUTTON | WS_TABSTOP, 0},
            {"Button", "auto radio", 509, 1, 2, 3, 4, kChild | BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 0},
            {"Button", "group", 510, 1, 2, 3, 4, kChild | BS_GROUPBOX, 0},
            {"Edit", "", 511, 1, 2, 3, 4, kChild | ES_LEFT | ES_MULTILINE | WS_TABSTOP, 0},
            {"ListBox", "", 512, 1, 2, 3, 4, kChild | LBS_NOTIFY | LBS_STANDARD, 0},
            {"Static", "#129", 513, 1, 2, 0, 0, kChild | SS_ICON, 0},
            {"msctls_progress32", "progress", 514, 1, 2, 3, 4, WS_CHILD | PBS_SMOOTH, WS_EX_STATICEDGE},
        });

    struct StringCase
    {
        int id;
        std::string text;
    };
    // The literal of 602 is split before "el" because a hex escape takes every hex digit that
    // follows: \x9B would otherwise swallow the "e".
    std::vector<StringCase> strings = {
        {600, "tab\there, line\r\nbreak"},
        {601, "\\\"\?\?/\"'"},
        {602, "c\xC3\xA2ine, c\xC4\x83\xC8\x9B"
              "el"},
        {603, ""},
    };
    // Strings 700 to 715 together hold each byte value from 1 to 255, 16 to a string. The first
    // has only 15, since a zero byte would end it early.
    for (int k = 0; k < 16; ++k) {
        std::string bytes;
        for (int b = k * 16; b < k * 16 + 16; ++b)
            if (b != 0)
                bytes += static_cast<char>(b);
        strings.push_back({700 + k, bytes});
    }
    // The 4 strings listed and the 16 built make 20; an exact match also catches extra entries,
    // which the loop by id would miss.
    ASSERT_EQ(strings.size(), table->stringCount);
    for (const StringCase& s : strings) {
        SCOPED_TRACE(s.id);
        ASSERT_NE(nullptr, String(table, s.id));
        EXPECT_EQ(s.text, String(table, s.id));
    }
}

} // namespace
