// 8-bit text shown by Qt, line by line: UTF-8 when it is, also when a
// length limit cut a character, Windows-1252 otherwise; the bytes set on a
// control come back unchanged.

#include "dialog_driver.h"
#include "layer_dialogs.h"
#include "table_case.h"
#include "text_codec.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

// The bytes of a text and what Qt shows of them.
using DecodeCase = TableCase<std::string, QString>;

TEST(TextCodec, DecodesUtf8ElseWindows1252)
{
    const DecodeCase cases[] = {
        {"ascii", "cat", QStringLiteral("cat")},
        {"utf-8 romanian", "c\xc3\xa2ine \xc8\x99i pisic\xc4\x83", QStringLiteral(u"câine și pisică")},
        {"latin-1 bytes are not utf-8", "\xe9t\xe9", QStringLiteral(u"été")},
        {"windows-1252 specials", "\x80\x96\x9f", QStringLiteral(u"€–Ÿ")},
        {"undefined 1252 bytes keep their code", "\x81\x8d", QString(QChar(0x81)) + QChar(0x8d)},
        {"one bad byte makes its whole line 1252", "\xc3\xa2\xff", QStringLiteral(u"Ã¢ÿ")},
        {"a lone lead byte is 1252", "a\xc3", QStringLiteral(u"aÃ")},
        {"1252 ending in a lead byte", "caf\xe9", QStringLiteral(u"café")},
        {"1252 opening with a continuation byte", "\xbfqu\xe9?", QStringLiteral(u"¿qué?")},
        {"empty", "", QString()},
        // Each line on its own.
        {"utf-8 and 1252 lines", "m\xc3\xa4rchen\r\ncaf\xe9\r\n", QStringLiteral(u"märchen\r\ncafé\r\n")},
        {"1252 then utf-8 lines", "\xe9t\xe9\n\xc8\x99i\n", QStringLiteral(u"été\nși\n")},
        {"empty lines", "\n\n\xc3\xa4\n", QStringLiteral(u"\n\nä\n")},
        // A limit that fell inside a character: it shows as one U+FFFD.
        {"cut at the end", "m\xc3\xa4rchen \xc3", QStringLiteral(u"märchen \uFFFD")},
        {"cut three-byte character", "\xe2\x82\xac\xe2\x82", QStringLiteral(u"€\uFFFD")},
        {"cut four-byte character", "\xf0\x9f\x98\x80 \xf0\x9f\x98", QStringLiteral(u"😀 \uFFFD")},
        {"cut in the middle of a line", "\xc3\xa4\xc3\xa4\xc3" "ende\r\n", QStringLiteral(u"ää\uFFFDende\r\n")},
        {"cut at the start", "\xa4rchen \xc3\xa4", QStringLiteral(u"\uFFFDrchen ä")},
        {"cut at both ends", "\x82\xac \xe2\x82\xac \xe2\x82\xac \xe2", QStringLiteral(u"\uFFFD € € \uFFFD")},
        {"more cuts than characters is 1252", "\xa4 \xc3\xa4 \xc3", QStringLiteral(u"¤ Ã¤ Ã")},
        {"a stray continuation byte inside is 1252", "\xc3\xa4 \xa4 \xc3\xa4", QStringLiteral(u"Ã¤ ¤ Ã¤")},
        {"overlong forms are not utf-8", "\xc0\xaf \xc3\xa4", QStringLiteral(u"À¯ Ã¤")},
        {"surrogates are not utf-8", "\xed\xa0\x80 \xc3\xa4", QStringLiteral(u"í\u00A0€ Ã¤")},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.expected, DecodeText(c.input));
    }
}

TEST(TextCodec, ControlsGiveBackTheBytesTheyWereSet)
{
    CDialog dialog(IDD_KEYS);
    ASSERT_TRUE(dialog.Create(IDD_KEYS));
    CWnd* label = dialog.GetDlgItem(IDC_LABEL);
    for (const std::string bytes : {"\xe9t\xe9", "c\xc3\xa2ine", "a\r\nb", "c\xc3\xa2ine\n\xe9t\xe9\n\xc3\xa4\xc3"}) {
        SCOPED_TRACE(bytes);
        label->SetWindowText(bytes.c_str());
        CString back;
        label->GetWindowText(back);
        EXPECT_EQ(bytes, back.Str());
        EXPECT_EQ(DecodeText(bytes), qobject_cast<QLabel*>(WidgetOf(label))->text());
    }
    dialog.DestroyWindow();
}

} // namespace
