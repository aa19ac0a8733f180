#pragma once

#include "runtime/ConsoleColouring.h"

#include <QString>

class CommandHistoryWalk;
class QLineEdit;
class ServerRun;
struct ConsoleBatch;
struct ConsoleStyle;

namespace gui {
class EventRegistry;
class Form;
class LogView;
} // namespace gui

// The console page: the console box, which shows the server's output and the
// program's own messages in the console's styles, and the input box below it
// with its grey hint, the walk through the sent commands and the quick-command
// word. The history and the styles are the program's; the page shows them.
class ConsolePage {
public:
    ConsolePage(gui::EventRegistry& registry, ServerRun& run, CommandHistoryWalk& history,
                const ConsoleStyle& defaultStyle, ConsoleKeywordTable& keywordStyles);
    ConsolePage(const ConsolePage&) = delete;
    ConsolePage& operator=(const ConsolePage&) = delete;

    void attach(gui::Form& form);

    // The console box.
    void showConsoleLines(const ConsoleBatch& batch, qsizetype from, qsizetype to, bool lineEnded);
    void showConsolePartial(const QString& text);
    void colourConsoleText(const QString& text);
    // The keyword table in use, for the box and the server run: rebuilt when
    // colouring is switched, not per read.
    void rebuildKeywordStyles(bool enabled);

    // The input box.
    void sendConsoleCommand();
    void onSendBoxKeyDown(int keyCode);
    void onSendBoxKeyUp(int keyCode);
    void showSendHint();   // focus gained: the hint goes
    void onSendBoxFocus(); // focus lost: the hint comes back into an empty box
    void onQuickCommandChanged();

private:
    gui::LogView* consoleBox() const;
    QLineEdit* sendBox() const;

    gui::Form* form_ = nullptr;
    ServerRun& run_;
    CommandHistoryWalk& history_;
    const ConsoleStyle& defaultStyle_;
    ConsoleKeywordTable& keywordStyles_;
};
