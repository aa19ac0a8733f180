#include "runtime/ConsoleOutput.h"

#include "core/Launcher.h"
#include "gui/Colour.h"
#include "gui/Fonts.h"
#include "gui/Form.h"
#include "gui/widgets/LogView.h"
#include "runtime/ConsoleStyles.h"
#include "runtime/ConsoleTranslation.h"

using namespace Qt::StringLiterals;

void ShowConsoleLines(const QStringList& lines, bool lineEnded)
{
    if (lines.isEmpty())
        return;
    QString text = lines.join(QLatin1Char('\n'));
    if (lineEnded)
        text += QLatin1Char('\n');
    ColourConsoleText(TranslateConsoleText(StripAnsiSequences(text)));
}

void ColourConsoleText(const QString& text)
{
    gui::Form* f = app::mainForm();
    if (!f || text.isEmpty())
        return;
    gui::LogView* box = f->richEdit(u"超级编辑框_回显文本"_s);
    const ConsoleStyle& style = ConsoleDefaultStyle();
    box->appendText(text, gui::TextStyle{gui::makeFont(style.face, style.size), gui::fromWinColour(style.colour)});
}
