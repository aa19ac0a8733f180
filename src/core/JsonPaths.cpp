/*
 * Splits the text of a member path into steps and uses them to test or set a value in a JSON tree.
 * A caller's path is first completed with the root's name where needed, then parsed, and the steps
 * are walked down from the root. Nothing is kept between calls: the tree comes in as an argument,
 * and only AssignMember changes it.
 */
#include "core/JsonPaths.h"

namespace json_detail {

namespace {

bool IsPathDelimiter(QChar c)
{
    return c == u'.' || c == u'[' || c == u']';
}

} // namespace

std::optional<PathSteps> ParseResolvedPath(const QString& path)
{
    qsizetype i = 0;
    const qsizetype n = path.size();
    while (i < n && !IsPathDelimiter(path[i]))
        ++i;
    // The whole first name is compared, not a prefix, so "data.version" gives nothing here.
    if (path.left(i) != kRootName)
        return std::nullopt;

    PathSteps steps;
    while (i < n) {
        PathStep step;
        if (path[i] == u'.') {
            const qsizetype start = ++i;
            while (i < n && !IsPathDelimiter(path[i]))
                ++i;
            if (i == start)
                return std::nullopt;
            step.name = path.mid(start, i - start).toStdString();
        } else if (path[i] == u'[') {
            const qsizetype start = ++i;
            // isDigit also accepts digits of other scripts; the bound keeps indices to 0 to 9.
            while (i < n && path[i].isDigit() && path[i].unicode() < 128)
                ++i;
            if (i == start || i == n || path[i] != u']')
                return std::nullopt;
            bool ok = false;
            step.isIndex = true;
            // An index too large for 64 bits clears ok, and the path is refused.
            step.index = path.mid(start, i - start).toULongLong(&ok);
            if (!ok)
                return std::nullopt;
            ++i;
        } else {
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

bool NamesValue(const Json& root, const PathSteps& steps)
{
    const Json* node = FindMember(root, steps);
    return node && !node->is_null();
}

bool AssignMember(Json& root, const PathSteps& steps, Json value)
{
    if (steps.empty()) {
        root = std::move(value);
        return true;
    }
    // With a single step the count is 0, and the parent is the root itself.
    Json* parent = FindMember(root, steps, steps.size() - 1);
    if (!parent)
        return false;
    const PathStep& last = steps.back();
    if (parent->is_object()) {
        (*parent)[last.isIndex ? std::to_string(last.index) : last.name] = std::move(value);
        return true;
    }
    // In an array of 3, index 3 appends and index 4 is refused, so no gap arises.
    if (parent->is_array() && last.isIndex && last.index <= parent->size()) {
        if (last.index == parent->size())
            parent->push_back(std::move(value));
        else
            (*parent)[last.index] = std::move(value);
        return true;
    }
    return false;
}

bool ResolvePath(const Json& root, QString& path)
{
    // "data.version" passes this test too but does not parse, so it goes on to be prefixed.
    if (path.startsWith(kRootName)) {
        const auto steps = ParseResolvedPath(path);
        if (steps && NamesValue(root, *steps))
            return true;
    }
    if (path.isEmpty())
        path = kRootName;
    else if (path.startsWith(u'['))
        path.prepend(kRootName);
    else
        path.prepend(kRootName + u'.');
    const auto steps = ParseResolvedPath(path);
    return steps && NamesValue(root, *steps);
}

std::optional<PathSteps> ResolvedSteps(const Json& root, const QString& path, const QString& suffix)
{
    QString resolved = path;
    // The answer is ignored on purpose: a member that does not exist yet still has steps, and
    // setting it needs them.
    ResolvePath(root, resolved);
    return ParseResolvedPath(resolved + suffix);
}

QString IndexSuffix(int index)
{
    return u'[' + QString::number(index) + u']';
}

} // namespace json_detail
