/*
 * Walks the text once by index, gathering characters into a word that a blank or the end of the
 * text completes. Each branch moves the index past what it has used. Quotes add to the word under
 * way rather than start one, so a"b c"d gives the single word ab cd.
 */
#include "runtime/ShellWords.h"

namespace {
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool escapableInDoubleQuotes(QChar c)
{
    return c == u'$' || c == u'`' || c == u'"' || c == u'\\' || c == u'\n';
}
} // namespace

std::optional<QStringList> SplitShellWords(const QString& text)
{
    QStringList words;
    QString word;
    bool inWord = false; // a word has started, even if it is still empty ("")
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (isBlank(c)) {
            if (inWord) {
                words.append(word);
                word.clear();
                inWord = false;
            }
            ++i;
        } else if (c == u'\\') {
            if (i + 1 >= n) {
                word.append(c);
                inWord = true;
                ++i;
            } else if (text.at(i + 1) == u'\n') {
                // inWord stays as it was, so a continuation between blanks makes no empty word.
                i += 2; // line continuation: neither character is kept
            } else {
                word.append(text.at(i + 1));
                inWord = true;
                i += 2;
            }
        } else if (c == u'\'') {
            // A backslash means nothing in single quotes, so the next quote is the end.
            const qsizetype end = text.indexOf(u'\'', i + 1);
            if (end < 0)
                return std::nullopt;
            word.append(QStringView(text).mid(i + 1, end - i - 1));
            inWord = true;
            i = end + 1;
        } else if (c == u'"') {
            inWord = true;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar d = text.at(i);
                if (d == u'"') {
                    closed = true;
                    ++i;
                    break;
                }
                // Before any other character the backslash is kept: "a\$b" gives a$b, but "a\qb"
                // stays a\qb. An escaped quote is used up here and so does not close the string.
                if (d == u'\\' && i + 1 < n && escapableInDoubleQuotes(text.at(i + 1))) {
                    if (text.at(i + 1) != u'\n')
                        word.append(text.at(i + 1));
                    i += 2;
                    continue;
                }
                word.append(d);
                ++i;
            }
            if (!closed)
                return std::nullopt;
        } else {
            word.append(c);
            inWord = true;
            ++i;
        }
    }
    // The last word has no blank after it to complete it.
    if (inWord)
        words.append(word);
    return words;
}
