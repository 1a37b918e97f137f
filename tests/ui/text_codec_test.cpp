// 8-bit text shown by Qt: UTF-8 when it is, Windows-1252 otherwise; the
// bytes set on a control come back unchanged.

#include "dialog_driver.h"
#include "layer_dialogs.h"
#include "text_codec.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

struct DecodeCase
{
    const char* label;
    std::string bytes;
    QString shown;
};

TEST(TextCodec, DecodesUtf8ElseWindows1252)
{
    const DecodeCase cases[] = {
        {"ascii", "cat", QStringLiteral("cat")},
        {"utf-8 romanian", "c\xc3\xa2ine \xc8\x99i pisic\xc4\x83", QStringLiteral(u"câine și pisică")},
        {"latin-1 bytes are not utf-8", "\xe9t\xe9", QStringLiteral(u"été")},
        {"windows-1252 specials", "\x80\x96\x9f", QStringLiteral(u"€–Ÿ")},
        {"undefined 1252 bytes keep their code", "\x81\x8d", QString(QChar(0x81)) + QChar(0x8d)},
        {"one bad byte makes the whole text 1252", "\xc3\xa2\xff", QStringLiteral(u"Ã¢ÿ")},
        {"truncated utf-8", "a\xc3", QStringLiteral(u"aÃ")},
        {"empty", "", QString()},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.shown, DecodeText(c.bytes));
    }
}

TEST(TextCodec, ControlsGiveBackTheBytesTheyWereSet)
{
    CDialog dialog(IDD_KEYS);
    ASSERT_TRUE(dialog.Create(IDD_KEYS));
    CWnd* label = dialog.GetDlgItem(IDC_LABEL);
    for (const std::string bytes : {"\xe9t\xe9", "c\xc3\xa2ine", "a\r\nb"}) {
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
