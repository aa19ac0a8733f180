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

// The code character a format button copies; the window's buttons come in
// the same order.
struct StyleFormatCode {
    QChar code;
};

inline constexpr std::array<StyleFormatCode, 6> kStyleFormatCodes{{
    {u'k'}, // obfuscated
    {u'm'}, // strikethrough
    {u'l'}, // bold
    {u'n'}, // underline
    {u'o'}, // italic
    {u'r'}, // reset
}};

inline constexpr quint32 kSwatchLetterWhite = 0xFFFFFF;
inline constexpr quint32 kSwatchLetterBlack = 0x000000;

// A colour swatch: a label showing its code character in the letter colour on a
// background of the code's colour. Colours are Windows values 0x00BBGGRR.
struct StyleColourCode {
    QChar code;
    quint32 background;
    quint32 letter;
};

// The swatches from left to right, 1 to 9 and a to e (the window's swatches in
// the same order); white (f) and black (0) have none.
inline constexpr std::array<StyleColourCode, 14> kStyleColourCodes{{
    {u'1', 0xAA0000, kSwatchLetterWhite},
    {u'2', 0x00AA00, kSwatchLetterWhite},
    {u'3', 0xAAAA00, kSwatchLetterWhite},
    {u'4', 0x0000AA, kSwatchLetterWhite},
    {u'5', 0xAA00AA, kSwatchLetterWhite},
    {u'6', 0x00AAFF, kSwatchLetterWhite},
    {u'7', 0xAAAAAA, kSwatchLetterWhite},
    {u'8', 0x555555, kSwatchLetterWhite},
    {u'9', 0xFF5555, kSwatchLetterWhite},
    {u'a', 0x55FF55, kSwatchLetterBlack},
    {u'b', 0xFFFF55, kSwatchLetterBlack},
    {u'c', 0x5555FF, kSwatchLetterBlack},
    {u'd', 0xFF55FF, kSwatchLetterBlack},
    {u'e', 0x55FFFF, kSwatchLetterBlack},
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
