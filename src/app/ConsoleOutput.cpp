/*
 * Passes console text from any part of the program to the main window's console page, looked up on
 * each call; with no page the text is dropped, not kept for later.
 */
#include "app/ConsoleOutput.h"

#include "app/ConsolePage.h"
#include "app/MainWindowPages.h"
#include "runtime/ConsoleLines.h"

using namespace Qt::StringLiterals;

namespace {
// The main window's console page, while there is one.
ConsolePage* consolePage()
{
    return app::page(&MainWindowPages::console);
}
} // namespace

void RebuildConsoleKeywordStyles(bool enabled)
{
    if (ConsolePage* page = consolePage())
        page->rebuildKeywordStyles(enabled);
}

void ShowConsoleLines(const ConsoleBatch& batch, qsizetype from, qsizetype to, bool lineEnded)
{
    if (ConsolePage* page = consolePage())
        page->showConsoleLines(batch, from, to, lineEnded);
}

void ShowConsolePartial(const QString& text)
{
    if (ConsolePage* page = consolePage())
        page->showConsolePartial(text);
}

void ShowCutLineNote(qsizetype droppedBytes)
{
    // 1024 * 1024 bytes is the 1 MB written out in the note below, so a different kMaxLineBytes
    // stops the build until that wording is changed with it.
    static_assert(ConsoleLines::kMaxLineBytes == 1024 * 1024, "the note names the cap");
    ColourConsoleText(u"(上一行超过 1 MB,其后 %1 字节已丢弃)\n"_s.arg(droppedBytes));
}

void ColourConsoleText(const QString& text)
{
    if (ConsolePage* page = consolePage())
        page->colourConsoleText(text);
}
