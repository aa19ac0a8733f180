#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <optional>

// Minecraft styles chat texts and the message of the day with codes: a prefix
// followed by one code character. The style-code group puts such codes on the
// clipboard, one click each.

// One item of the prefix box, in the box's order: the text it copies and the
// caption the prefix button beside the box shows while it is selected.
struct StylePrefix {
    QStringView text;
    QStringView caption;
};

// "§" the section sign, "&" the ampersand (shown full-width on the button), and
// "\u00A7" the six characters of the escaped section sign (shown as "\u").
inline constexpr std::array<StylePrefix, 3> kStylePrefixes{{
    {u"§", u"§"},
    {u"&", u"＆"},
    {u"\\u00A7", u"\\u"},
}};

// A format button and the code character it copies.
struct StyleFormatCode {
    QStringView unit;
    QChar code;
};

inline constexpr std::array<StyleFormatCode, 6> kStyleFormatCodes{{
    {u"按钮_样式代码_乱码", u'k'}, // obfuscated
    {u"按钮_样式代码_删除", u'm'}, // strikethrough
    {u"按钮_样式代码_加粗", u'l'}, // bold
    {u"按钮_样式代码_下划", u'n'}, // underline
    {u"按钮_样式代码_斜体", u'o'}, // italic
    {u"按钮_样式代码_重置", u'r'}, // reset
}};

inline constexpr quint32 kSwatchLetterWhite = 0xFFFFFF;
inline constexpr quint32 kSwatchLetterBlack = 0x000000;

// A colour swatch: a label showing its code character in the letter colour on a
// background of the code's colour. Colours are Windows values 0x00BBGGRR.
struct StyleColourCode {
    QStringView unit;
    QChar code;
    quint32 background;
    quint32 letter;
};

// The swatches from left to right, 1 to 9 and a to e; white (f) and black (0)
// have none.
inline constexpr std::array<StyleColourCode, 14> kStyleColourCodes{{
    {u"标签_样式代码_深蓝色", u'1', 0xAA0000, kSwatchLetterWhite},
    {u"标签_样式代码_深绿色", u'2', 0x00AA00, kSwatchLetterWhite},
    {u"标签_样式代码_湖蓝色", u'3', 0xAAAA00, kSwatchLetterWhite},
    {u"标签_样式代码_深红色", u'4', 0x0000AA, kSwatchLetterWhite},
    {u"标签_样式代码_深紫色", u'5', 0xAA00AA, kSwatchLetterWhite},
    {u"标签_样式代码_金色", u'6', 0x00AAFF, kSwatchLetterWhite},
    {u"标签_样式代码_灰色", u'7', 0xAAAAAA, kSwatchLetterWhite},
    {u"标签_样式代码_深灰色", u'8', 0x555555, kSwatchLetterWhite},
    {u"标签_样式代码_蓝色", u'9', 0xFF5555, kSwatchLetterWhite},
    {u"标签_样式代码_绿色", u'a', 0x55FF55, kSwatchLetterBlack},
    {u"标签_样式代码_天蓝色", u'b', 0xFFFF55, kSwatchLetterBlack},
    {u"标签_样式代码_红色", u'c', 0x5555FF, kSwatchLetterBlack},
    {u"标签_样式代码_粉红色", u'd', 0xFF55FF, kSwatchLetterBlack},
    {u"标签_样式代码_黄色", u'e', 0x55FFFF, kSwatchLetterBlack},
}};

// The text a code control copies: the selected prefix followed by the code. With
// no valid item selected the prefix is empty and the code goes alone.
QString StyleCodeText(int prefixItem, QChar code);

// The text the prefix button copies: the selected prefix alone; nothing is
// copied for any other selection.
std::optional<QString> StylePrefixText(int prefixItem);

// The prefix button's caption for a selection; any other selection leaves the
// caption as it is.
std::optional<QString> StylePrefixCaption(int prefixItem);
