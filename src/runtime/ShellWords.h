#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Splits a text into words the way a POSIX shell splits a command line, without
// running anything through a shell: blanks (space, tab, line feed) separate words;
// single quotes keep everything up to the next single quote; double quotes keep
// everything up to the next unescaped double quote, a backslash in them escaping
// only $ ` " \ and a line feed; outside quotes a backslash keeps the next
// character as it is (a backslash before a line feed joins the lines). Quotes next
// to other characters join them into one word, and "" or '' alone is an empty word.
// Nothing is expanded and nothing is an operator: $HOME, ~, *, ;, |, > and # stay
// the characters they are.
// An unterminated quote gives no result. A backslash at the very end is kept.
std::optional<QStringList> SplitShellWords(const QString& text);
