#pragma once

#include <QList>
#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QString>

// A regular expression run once over one subject text, handing out its matches
// and their groups by number. Match and group numbers count from 1; a number
// outside the results gives the empty text.
//
// Patterns follow the script-style syntax the program's patterns are written
// in; the engine underneath is PCRE2, which reads them the same way with these
// differences that a pattern may notice:
// - "." matches any character but a line feed ("\n"); a carriage return is an
//   ordinary character, so in multi-line mode "$" matches before "\n" only and
//   a line ending in "\r\n" keeps its "\r" before the "$".
// - Without multi-line, "$" also matches just before a line feed that ends the
//   subject, not only at its very end.
// - PCRE2 accepts more syntax (look-behind, possessive quantifiers, named
//   groups); "[^]" (any character) is not accepted.
// - "\d", "\w", "\s" and "\b" know ASCII characters only (a full-width
//   space is not "\s"); ignoring case works for letters beyond ASCII too.
//
// The object belongs to one thread; it is cheap to create and may be reused.
class RegexObject {
public:
    // Compiles the pattern and collects its matches over the subject: every
    // match when global is on, the first only otherwise. Case is ignored unless
    // caseSensitive is true; in multi-line mode "^" and "$" match at every
    // line. With quotePlaceholder set, each "#引号" in the pattern stands for a
    // double quote. Answers false (and no matches) for an invalid pattern.
    bool ExecuteRegex(const QString& pattern, const QString& subject, bool caseSensitive = false,
                      bool multiLine = true, bool global = true, bool quotePlaceholder = false);

    // The pattern of the last execution (placeholders replaced); empty before the first.
    QString GetRegexPattern() const;
    // The subject of the last execution with its matches (the first only when
    // global was off) replaced. In the replacement "$1" to "$99" stand for a
    // group, "$&" for the match, "$`" and "$'" for the text before and after
    // it, "$$" for "$"; a "$" in any other place is itself. Empty when the last
    // execution failed or there was none.
    QString RegexReplace(const QString& replacement) const;

    int GetMatchCount() const;
    // The text of match number n. The optional position receives where it
    // starts in the subject (0 for the first character), -1 when there is no such match.
    QString GetMatchValue(int matchNumber, int* position = nullptr) const;
    // Group number g of match number n (empty when the group took no part in
    // the match). The optional position is as for GetMatchValue.
    QString GetSubMatch(int matchNumber, int groupNumber, int* position = nullptr) const;
    // The number of groups in the pattern, when there is at least one match; 0 otherwise.
    int GetSubMatchCount() const;

private:
    const QRegularExpressionMatch* match(int matchNumber) const;

    bool executed_ = false;
    bool valid_ = false;
    bool global_ = true;
    QString pattern_;
    QString subject_;
    QRegularExpression regex_;
    QList<QRegularExpressionMatch> matches_;
};
