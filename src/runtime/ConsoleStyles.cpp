#include "runtime/ConsoleStyles.h"

ConsoleStyle& ConsoleDefaultStyle()
{
    static ConsoleStyle style{QStringLiteral(u"宋体"), 9, 0xFF000000u};
    return style;
}

// The keyword table arrives with the console colouring.
void BuildConsoleKeywordStyles() {}
