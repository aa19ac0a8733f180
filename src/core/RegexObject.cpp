/*
 * Runs a pattern over a subject and keeps what later questions need: the pattern, the subject, the
 * compiled expression and the matches. ExecuteRegex has to come first, since the other methods
 * only read what it stored, and each run replaces the results of the one before. Replacing walks
 * the stored matches instead of searching again, so a run without global replaces one match at
 * most.
 */
#include "core/RegexObject.h"

#include <QRegularExpressionMatchIterator>

namespace {

const QString kQuotePlaceholder = QStringLiteral("#引号");

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The replacement text for one match, with its "$" forms expanded.
QString ExpandReplacement(const QString& replacement, const QRegularExpressionMatch& match,
                          const QString& subject, int groupCount)
{
    QString out;
    const qsizetype n = replacement.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = replacement[i];
        // A "$" at the very end has nothing after it to form a pair with, so it is copied like any
        // other character.
        if (c != u'$' || i + 1 == n) {
            out += c;
            continue;
        }
        const QChar next = replacement[i + 1];
        if (next == u'$') {
            out += u'$';
            ++i;
        } else if (next == u'&') {
            out += match.captured(0);
            ++i;
        } else if (next == u'`') {
            out += subject.left(match.capturedStart(0));
            ++i;
        } else if (next == u'\'') {
            out += subject.mid(match.capturedEnd(0));
            ++i;
        } else if (IsDigit(next)) {
            // Two digits when they name a group, else one; "$0" and a number
            // beyond the groups stay as they are.
            int group = next.unicode() - u'0';
            int digits = 1;
            if (i + 2 < n && IsDigit(replacement[i + 2])) {
                // With 5 groups, "$12" gives 12, which is out of range, so group 1 is written and
                // the "2" follows as text. With 12 groups it names group 12. "$01" gives 1 and
                // uses up both digits.
                const int two = group * 10 + (replacement[i + 2].unicode() - u'0');
                if (two >= 1 && two <= groupCount) {
                    group = two;
                    digits = 2;
                }
            }
            if (group >= 1 && group <= groupCount) {
                out += match.captured(group);
                // This skips the digits only; the loop's own step passes the "$".
                i += digits;
            } else {
                // Only the "$" is written here; the digits after it are copied by the next rounds.
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

bool RegexObject::ExecuteRegex(const QString& pattern, const QString& subject, bool caseSensitive,
                               bool multiLine, bool global, bool quotePlaceholder)
{
    // Cleared before the pattern is checked, so a run that fails leaves no matches from an earlier
    // one.
    matches_.clear();
    executed_ = true;
    global_ = global;
    pattern_ = pattern;
    if (quotePlaceholder)
        pattern_.replace(kQuotePlaceholder, QStringLiteral("\""));
    subject_ = subject;

    QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption;
    if (!caseSensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    if (multiLine)
        options |= QRegularExpression::MultilineOption;
    // An object run again with the same pattern keeps its compiled form.
    if (regex_.pattern() != pattern_ || regex_.patternOptions() != options)
        regex_ = QRegularExpression(pattern_, options);
    valid_ = regex_.isValid();
    if (!valid_)
        return false;

    if (global) {
        QRegularExpressionMatchIterator it = regex_.globalMatch(subject_);
        while (it.hasNext())
            matches_.append(it.next());
    } else {
        QRegularExpressionMatch first = regex_.match(subject_);
        if (first.hasMatch())
            matches_.append(first);
    }
    return true;
}

QString RegexObject::GetRegexPattern() const
{
    return executed_ ? pattern_ : QString();
}

QString RegexObject::RegexReplace(const QString& replacement) const
{
    // The test is on the pattern, not on the matches: a valid run that found nothing gives the
    // subject back unchanged.
    if (!valid_)
        return {};
    const int groupCount = regex_.captureCount();
    QString out;
    qsizetype copied = 0;
    // copied is the end of the last match handled, and the text between matches is taken over as
    // it is. Replacing "\d" in "a1b2" with "<$&>" gives "a<1>b<2>".
    for (const QRegularExpressionMatch& match : matches_) {
        out += QStringView(subject_).mid(copied, match.capturedStart(0) - copied);
        out += ExpandReplacement(replacement, match, subject_, groupCount);
        copied = match.capturedEnd(0);
    }
    out += QStringView(subject_).mid(copied);
    return out;
}

int RegexObject::GetMatchCount() const
{
    return int(matches_.size());
}

const QRegularExpressionMatch* RegexObject::match(int matchNumber) const
{
    if (matchNumber < 1 || matchNumber > matches_.size())
        return nullptr;
    // The pointer leads into matches_, so it holds only until the next ExecuteRegex changes that
    // list.
    return &matches_[matchNumber - 1];
}

QString RegexObject::GetMatchValue(int matchNumber, int* position) const
{
    const QRegularExpressionMatch* found = match(matchNumber);
    if (position)
        *position = found ? int(found->capturedStart(0)) : -1;
    return found ? found->captured(0) : QString();
}

QString RegexObject::GetSubMatch(int matchNumber, int groupNumber, int* position) const
{
    const QRegularExpressionMatch* found = match(matchNumber);
    const bool inRange = found && groupNumber >= 1 && groupNumber <= regex_.captureCount();
    if (position)
        *position = inRange ? int(found->capturedStart(groupNumber)) : -1;
    // A group that took no part gives the empty text with position -1, while a group that matched
    // an empty text has a real position.
    return inRange ? found->captured(groupNumber) : QString();
}

int RegexObject::GetSubMatchCount() const
{
    return matches_.isEmpty() ? 0 : regex_.captureCount();
}
