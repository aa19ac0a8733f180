#include "core/JsonObject.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;

namespace {

// The name of the root in a resolved path.
const QString kRootName = QStringLiteral("da");

// One step of a member path: ".name" or "[index]".
struct PathStep {
    bool isIndex = false;
    std::string name;
    std::size_t index = 0;
};
using PathSteps = std::vector<PathStep>;

bool IsPathDelimiter(QChar c)
{
    return c == u'.' || c == u'[' || c == u']';
}

// The steps of a resolved path ("da", "da.data.version", "da[0].id"); nothing
// when the text is not a member expression of the root.
std::optional<PathSteps> ParseResolvedPath(const QString& path)
{
    qsizetype i = 0;
    const qsizetype n = path.size();
    while (i < n && !IsPathDelimiter(path[i]))
        ++i;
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
            while (i < n && path[i].isDigit() && path[i].unicode() < 128)
                ++i;
            if (i == start || i == n || path[i] != u']')
                return std::nullopt;
            bool ok = false;
            step.isIndex = true;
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

// The value that the first count steps lead to, or null when there is none.
// As in a script, "[2]" on an object names its member "2", and a name on an
// array names nothing.
template <typename Value>
Value* FindMember(Value& root, const PathSteps& steps, std::size_t count)
{
    Value* node = &root;
    for (std::size_t s = 0; s < count; ++s) {
        const PathStep& step = steps[s];
        if (node->is_object()) {
            auto it = node->find(step.isIndex ? std::to_string(step.index) : step.name);
            if (it == node->end())
                return nullptr;
            node = &*it;
        } else if (node->is_array() && step.isIndex && step.index < node->size()) {
            node = &(*node)[step.index];
        } else {
            return nullptr;
        }
    }
    return node;
}

template <typename Value>
Value* FindMember(Value& root, const PathSteps& steps)
{
    return FindMember(root, steps, steps.size());
}

bool NamesValue(const Json& root, const PathSteps& steps)
{
    const Json* node = FindMember(root, steps);
    return node && !node->is_null();
}

// Sets the value a path names. Its parent must be an object, or an array when
// the last step is an index no further than one past the end.
bool AssignMember(Json& root, const PathSteps& steps, Json value)
{
    if (steps.empty()) {
        root = std::move(value);
        return true;
    }
    Json* parent = FindMember(root, steps, steps.size() - 1);
    if (!parent)
        return false;
    const PathStep& last = steps.back();
    if (parent->is_object()) {
        (*parent)[last.isIndex ? std::to_string(last.index) : last.name] = std::move(value);
        return true;
    }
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

std::optional<PathSteps> ResolvedSteps(const Json& root, const QString& path, const QString& suffix = {})
{
    QString resolved = path;
    ResolvePath(root, resolved);
    return ParseResolvedPath(resolved + suffix);
}

QString IndexSuffix(int index)
{
    return u'[' + QString::number(index) + u']';
}

// A number in its shortest decimal form, as a script prints it: plain digits
// from 1e-6 up to below 1e21, exponent form ("1e+21", "1.5e-7") outside.
std::string DoubleText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0)
        return "0";
    const std::string sign = value < 0 ? "-" : "";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    const int k = static_cast<int>(digits.size());
    const int n = std::stoi(scientific.substr(e + 1)) + 1; // value = 0.digits * 10^n

    std::string text;
    if (k <= n && n <= 21) {
        text = digits + std::string(n - k, '0');
    } else if (0 < n && n <= 21) {
        text = digits.substr(0, n) + '.' + digits.substr(n);
    } else if (-6 < n && n <= 0) {
        text = "0." + std::string(-n, '0') + digits;
    } else {
        text = digits.substr(0, 1);
        if (k > 1)
            text += '.' + digits.substr(1);
        text += n - 1 >= 0 ? "e+" : "e-";
        text += std::to_string(std::abs(n - 1));
    }
    return sign + text;
}

std::string NumberText(const Json& value)
{
    if (value.is_number_unsigned())
        return std::to_string(value.get<std::uint64_t>());
    if (value.is_number_integer())
        return std::to_string(value.get<std::int64_t>());
    return DoubleText(value.get<double>());
}

// A value's text as a script's toString gives it; null gives the empty text.
std::string PlainText(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::string:
        return value.get_ref<const std::string&>();
    case Json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return NumberText(value);
    case Json::value_t::array: {
        std::string text;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0)
                text += ',';
            text += PlainText(value[i]);
        }
        return text;
    }
    case Json::value_t::object:
        return "[object Object]";
    default:
        return {};
    }
}

void AppendQuoted(std::string& out, const std::string& text)
{
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

// Compact JSON text, as a script's JSON.stringify writes it.
void AppendJson(std::string& out, const Json& value)
{
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first)
                out += ',';
            first = false;
            AppendQuoted(out, it.key());
            out += ':';
            AppendJson(out, it.value());
        }
        out += '}';
        break;
    }
    case Json::value_t::array: {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0)
                out += ',';
            AppendJson(out, value[i]);
        }
        out += ']';
        break;
    }
    case Json::value_t::string:
        AppendQuoted(out, value.get_ref<const std::string&>());
        break;
    case Json::value_t::boolean:
        out += value.get<bool>() ? "true" : "false";
        break;
    case Json::value_t::number_float:
        out += std::isfinite(value.get<double>()) ? NumberText(value) : "null";
        break;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        out += NumberText(value);
        break;
    default:
        out += "null";
    }
}

QString JsonText(const Json& value)
{
    std::string out;
    AppendJson(out, value);
    return QString::fromStdString(out);
}

QString JsonTextOrEmpty(const Json* value)
{
    return value ? JsonText(*value) : QString();
}

// A JSON value text read as data, with script-style escapes repaired first.
std::optional<Json> ParseValue(const QString& text)
{
    Json value = Json::parse(RepairJsonEscapes(text).toStdString(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

std::optional<Json> ItemValue(const QString& value, bool json)
{
    if (json)
        return ParseValue(value);
    return Json(value.toStdString());
}

// Merges the members of the object source into the object target. A member
// that both hold as objects is merged in turn; when both hold arrays, source's
// elements are appended to target's; any other member (text, number, boolean,
// null, or a change of kind) takes source's value. Members new to target are
// added after its own.
void MergeJson(Json& target, const Json& source)
{
    for (auto it = source.begin(); it != source.end(); ++it) {
        auto found = target.find(it.key());
        if (found == target.end()) {
            target[it.key()] = it.value();
        } else if (found->is_object() && it.value().is_object()) {
            MergeJson(*found, it.value());
        } else if (found->is_array() && it.value().is_array()) {
            for (const Json& element : it.value())
                found->push_back(element);
        } else {
            *found = it.value();
        }
    }
}

void CollectNodeValues(const Json& node, bool recursive, QStringList& values)
{
    if (!node.is_object() && !node.is_array())
        return;
    for (const Json& value : node) {
        if (value.is_object() || value.is_array()) {
            if (recursive)
                CollectNodeValues(value, true, values);
        } else if (value.is_string() || value.is_number() || value.is_boolean()) {
            values.append(QString::fromStdString(PlainText(value)));
        }
    }
}

bool IsHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool IsOctalDigit(QChar c)
{
    return c >= u'0' && c <= u'7';
}

bool HexDigitsFollow(const QString& text, qsizetype from, int count)
{
    if (from + count > text.size())
        return false;
    for (int i = 0; i < count; ++i)
        if (!IsHexDigit(text[from + i]))
            return false;
    return true;
}

void AppendUnicodeEscape(QString& out, uint code)
{
    out += QStringLiteral("\\u") + QString::number(code, 16).rightJustified(4, u'0');
}

} // namespace

QString RepairJsonEscapes(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool inString = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            inString = !inString;
            out += c;
            continue;
        }
        if (!inString || c != u'\\' || i + 1 == n) {
            out += c;
            continue;
        }
        const QChar e = text[++i];
        switch (e.unicode()) {
        case u'"': case u'\\': case u'/':
        case u'b': case u'f': case u'n': case u'r': case u't':
            out += u'\\';
            out += e;
            break;
        case u'u':
            // With its four digits it is JSON's own escape, copied as it is;
            // the digits follow as ordinary characters.
            out += HexDigitsFollow(text, i + 1, 4) ? QStringLiteral("\\u") : QStringLiteral("u");
            break;
        case u'x':
            if (HexDigitsFollow(text, i + 1, 2)) {
                out += QStringLiteral("\\u00") + text.mid(i + 1, 2);
                i += 2;
            } else {
                out += u'x';
            }
            break;
        case u'v':
            AppendUnicodeEscape(out, 0x0B);
            break;
        case u'\r':
            if (i + 1 < n && text[i + 1] == u'\n')
                ++i;
            break;
        case u'\n':
        case 0x2028:
        case 0x2029:
            break; // a backslash before a line break continues the line
        default:
            if (IsOctalDigit(e)) {
                // Up to three octal digits, at most 0377.
                uint code = e.unicode() - u'0';
                const int most = code <= 3 ? 2 : 1;
                for (int d = 0; d < most && i + 1 < n && IsOctalDigit(text[i + 1]); ++d)
                    code = code * 8 + (text[++i].unicode() - u'0');
                AppendUnicodeEscape(out, code);
            } else if (e.unicode() < 0x20) {
                AppendUnicodeEscape(out, e.unicode());
            } else {
                out += e; // any other escaped character stands for itself
            }
        }
    }
    return out;
}

JsonObject::JsonObject()
{
    CreateScriptJson();
}

JsonObject::JsonObject(Document document)
    : m_root(std::move(document))
{
}

JsonObject::JsonObject(const JsonObject& other)
    : m_root(std::make_shared<Json>(*other.m_root))
{
}

JsonObject& JsonObject::operator=(const JsonObject& other)
{
    if (this != &other)
        m_root = std::make_shared<Json>(*other.m_root);
    return *this;
}

JsonObject JsonObject::CopyJson() const
{
    return JsonObject(m_root);
}

void JsonObject::CreateScriptJson()
{
    m_root = std::make_shared<Json>(Json::object());
}

bool JsonObject::ParseJson(const QString& text, bool asExpression)
{
    Q_UNUSED(asExpression) // both forms are read as JSON data
    std::optional<Json> value = ParseValue(text);
    m_root = std::make_shared<Json>(value ? std::move(*value) : Json());
    return !m_root->is_null();
}

bool JsonObject::MakeEmptyJson()
{
    *m_root = Json::object();
    return true;
}

QString JsonObject::SerialiseJson() const
{
    return JsonText(*m_root);
}

bool JsonObject::SetJsonMember(const QString& path, const QString& value, bool json)
{
    QString resolved = path;
    const bool existed = ResolvePath(*m_root, resolved);
    const auto steps = ParseResolvedPath(resolved);
    if (!steps)
        return false;
    if (!json)
        return AssignMember(*m_root, *steps, Json(value.toStdString()));

    std::optional<Json> parsed = ParseValue(value.isEmpty() ? QStringLiteral("{}") : value);
    if (!parsed)
        return false;
    Json* member = existed ? FindMember(*m_root, *steps) : nullptr;
    if (member && member->is_object() && parsed->is_object()) {
        MergeJson(*member, *parsed);
        return true;
    }
    return AssignMember(*m_root, *steps, std::move(*parsed));
}

bool JsonObject::SetJsonMemberExpression(const QString& path, const QString& expression)
{
    const auto steps = ResolvedSteps(*m_root, path);
    std::optional<Json> value = ParseValue(expression);
    return steps && value && AssignMember(*m_root, *steps, std::move(*value));
}

bool JsonObject::ResolveJsonPath(QString& path) const
{
    return ResolvePath(*m_root, path);
}

bool JsonObject::JsonMemberExists(const QString& path) const
{
    QString resolved = path;
    return ResolvePath(*m_root, resolved);
}

int JsonObject::GetJsonMemberType(const QString& path) const
{
    const auto steps = ResolvedSteps(*m_root, path);
    const Json* member = steps ? FindMember(*m_root, *steps) : nullptr;
    if (!member || member->is_null())
        return 0;
    if (member->is_string())
        return 6;
    if (member->is_array())
        return 5;
    if (member->is_object())
        return 4;
    if (member->is_number())
        return 2;
    if (member->is_boolean())
        return 1;
    return -1;
}

QString JsonObject::GetJsonMemberText(const QString& path, bool json) const
{
    const auto steps = ResolvedSteps(*m_root, path);
    const Json* member = steps ? FindMember(*m_root, *steps) : nullptr;
    if (json)
        return JsonTextOrEmpty(member);
    return member ? QString::fromStdString(PlainText(*member)) : QString();
}

int JsonObject::ListJsonMemberNames(QStringList& names, const QString& path) const
{
    names.clear();
    const auto steps = ResolvedSteps(*m_root, path);
    const Json* member = steps ? FindMember(*m_root, *steps) : nullptr;
    if (member && member->is_object())
        for (auto it = member->begin(); it != member->end(); ++it)
            names.append(QString::fromStdString(it.key()));
    return int(names.size());
}

int JsonObject::CountJsonArrayItems(const QString& path) const
{
    const auto steps = ResolvedSteps(*m_root, path);
    const Json* member = steps ? FindMember(*m_root, *steps) : nullptr;
    return member && member->is_array() ? int(member->size()) : 0;
}

JsonObject JsonObject::GetJsonMemberObject(const QString& path) const
{
    const auto steps = ResolvedSteps(*m_root, path);
    const Json* member = steps ? FindMember(*m_root, *steps) : nullptr;
    return JsonObject(std::make_shared<Json>(member ? *member : Json()));
}

bool JsonObject::AppendJsonArrayItem(const QString& value, const QString& path, bool json, bool atFront)
{
    std::optional<Json> item = ItemValue(value, json);
    const auto steps = ResolvedSteps(*m_root, path);
    if (!item || !steps)
        return false;
    Json* array = FindMember(*m_root, *steps);
    if (!array || !array->is_array()) {
        if (!AssignMember(*m_root, *steps, Json::array()))
            return false;
        array = FindMember(*m_root, *steps);
    }
    if (atFront)
        array->insert(array->begin(), std::move(*item));
    else
        array->push_back(std::move(*item));
    return true;
}

JsonObject JsonObject::GetJsonArrayObject(int index, const QString& path) const
{
    const auto steps = ResolvedSteps(*m_root, path, IndexSuffix(index));
    const Json* element = steps ? FindMember(*m_root, *steps) : nullptr;
    return JsonObject(std::make_shared<Json>(element ? *element : Json()));
}

QString JsonObject::GetJsonArrayText(int index, const QString& path, bool json) const
{
    const auto steps = ResolvedSteps(*m_root, path, IndexSuffix(index));
    const Json* element = steps ? FindMember(*m_root, *steps) : nullptr;
    if (json)
        return JsonTextOrEmpty(element);
    return element && element->is_string()
        ? QString::fromStdString(element->get_ref<const std::string&>())
        : QString();
}

bool JsonObject::SetJsonArrayItem(int index, const QString& path, const QString& value, bool json)
{
    std::optional<Json> item = ItemValue(value, json);
    const auto steps = ResolvedSteps(*m_root, path, IndexSuffix(index));
    return item && steps && AssignMember(*m_root, *steps, std::move(*item));
}

bool JsonObject::RemoveJsonArrayItem(int index, const QString& path)
{
    const auto steps = ResolvedSteps(*m_root, path);
    Json* array = steps ? FindMember(*m_root, *steps) : nullptr;
    if (!array || !array->is_array())
        return false;
    const auto size = static_cast<long long>(array->size());
    const long long at = index < 0 ? size + index : index;
    if (at >= 0 && at < size)
        array->erase(array->begin() + at);
    return true;
}

bool JsonObject::DeleteJsonMember(const QString& path)
{
    const auto steps = ResolvedSteps(*m_root, path);
    if (!steps || steps->empty())
        return false; // the root itself cannot be deleted
    Json* parent = FindMember(*m_root, *steps, steps->size() - 1);
    if (!parent || parent->is_null())
        return false;
    const PathStep& last = steps->back();
    if (parent->is_object())
        parent->erase(last.isIndex ? std::to_string(last.index) : last.name);
    else if (parent->is_array() && last.isIndex && last.index < parent->size())
        (*parent)[last.index] = nullptr;
    return true;
}

bool JsonObject::SetJsonMemberNumber(const QString& path, double number)
{
    if (!std::isfinite(number))
        return false;
    const auto steps = ResolvedSteps(*m_root, path);
    if (!steps)
        return false;
    // Whole numbers are kept as integers so that every writer prints them without a fraction.
    const bool whole = number == std::trunc(number) && std::fabs(number) < 9007199254740992.0;
    Json value = whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
    return AssignMember(*m_root, *steps, std::move(value));
}

double JsonObject::GetJsonMemberNumber(const QString& path) const
{
    const auto steps = ResolvedSteps(*m_root, path);
    const Json* member = steps ? FindMember(*m_root, *steps) : nullptr;
    if (!member)
        return 0;
    if (member->is_number())
        return member->get<double>();
    if (member->is_string()) {
        bool ok = false;
        const double value = QString::fromStdString(member->get_ref<const std::string&>())
                                 .trimmed().toDouble(&ok);
        return ok && std::isfinite(value) ? value : 0;
    }
    return 0;
}

QString JsonObject::GetJsonMemberJson(const QString& path) const
{
    const auto steps = ResolvedSteps(*m_root, path);
    return JsonTextOrEmpty(steps ? FindMember(*m_root, *steps) : nullptr);
}

JsonObject::Document JsonObject::GetJsonEngine() const
{
    return m_root;
}

int JsonObject::ListJsonNodeValues(QStringList& values, const QString& path, bool recursive) const
{
    values.clear();
    const auto steps = ResolvedSteps(*m_root, path);
    const Json* member = steps ? FindMember(*m_root, *steps) : nullptr;
    if (member)
        CollectNodeValues(*member, recursive, values);
    return int(values.size());
}
