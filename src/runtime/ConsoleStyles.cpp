/*
 * Keeps one default style for the whole program, handed out by mutable reference.
 */
#include "runtime/ConsoleStyles.h"

ConsoleStyle& ConsoleDefaultStyle()
{
    static ConsoleStyle style{QStringLiteral(u"宋体"), 9, 0xFF000000u};
    return style;
}
