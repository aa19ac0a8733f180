#include "core/JsonObject.h"

#include "core/JsonNumberText.h"
#include "core/JsonPaths.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

using namespace json_detail;

namespace {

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
// The parser keeps no call per level of nesting; a text nested deeper than
// kMaxJsonDepth is refused, and nothing of it is kept past that depth.
std::optional<Json> ParseValue(const QString& text)
{
    bool tooDeep = false;
    const Json::parser_callback_t refuseDeepNesting = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        tooDeep = tooDeep || (opens && depth >= kMaxJsonDepth);
        return !tooDeep;
    };
    Json value = Json::parse(RepairJsonEscapes(text).toStdString(), refuseDeepNesting, false);
    if (value.is_discarded() || tooDeep)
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

} // namespace

JsonObject::JsonObject()
{
    CreateScriptJson();
}

JsonObject::JsonObject(Document document)
    : root_(std::move(document))
{
}

JsonObject::JsonObject(const JsonObject& other)
    : root_(std::make_shared<Json>(*other.root_))
{
}

JsonObject& JsonObject::operator=(const JsonObject& other)
{
    if (this != &other)
        root_ = std::make_shared<Json>(*other.root_);
    return *this;
}

JsonObject JsonObject::CopyJson() const
{
    return JsonObject(root_);
}

void JsonObject::CreateScriptJson()
{
    root_ = std::make_shared<Json>(Json::object());
}

bool JsonObject::ParseJson(const QString& text, bool asExpression)
{
    Q_UNUSED(asExpression) // both forms are read as JSON data
    std::optional<Json> value = ParseValue(text);
    root_ = std::make_shared<Json>(value ? std::move(*value) : Json());
    return !root_->is_null();
}

bool JsonObject::MakeEmptyJson()
{
    *root_ = Json::object();
    return true;
}

QString JsonObject::SerialiseJson() const
{
    return JsonText(*root_);
}

bool JsonObject::SetJsonMember(const QString& path, const QString& value, bool json)
{
    QString resolved = path;
    const bool existed = ResolvePath(*root_, resolved);
    const auto steps = ParseResolvedPath(resolved);
    if (!steps)
        return false;
    if (!json)
        return AssignMember(*root_, *steps, Json(value.toStdString()));

    std::optional<Json> parsed = ParseValue(value.isEmpty() ? QStringLiteral("{}") : value);
    if (!parsed)
        return false;
    Json* member = existed ? FindMember(*root_, *steps) : nullptr;
    if (member && member->is_object() && parsed->is_object()) {
        MergeJson(*member, *parsed);
        return true;
    }
    return AssignMember(*root_, *steps, std::move(*parsed));
}

bool JsonObject::SetJsonMemberExpression(const QString& path, const QString& expression)
{
    const auto steps = ResolvedSteps(*root_, path);
    std::optional<Json> value = ParseValue(expression);
    return steps && value && AssignMember(*root_, *steps, std::move(*value));
}

bool JsonObject::ResolveJsonPath(QString& path) const
{
    return ResolvePath(*root_, path);
}

bool JsonObject::JsonMemberExists(const QString& path) const
{
    QString resolved = path;
    return ResolvePath(*root_, resolved);
}

int JsonObject::GetJsonMemberType(const QString& path) const
{
    const auto steps = ResolvedSteps(*root_, path);
    const Json* member = steps ? FindMember(*root_, *steps) : nullptr;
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
    const auto steps = ResolvedSteps(*root_, path);
    const Json* member = steps ? FindMember(*root_, *steps) : nullptr;
    if (json)
        return JsonTextOrEmpty(member);
    return member ? QString::fromStdString(PlainText(*member)) : QString();
}

int JsonObject::ListJsonMemberNames(QStringList& names, const QString& path) const
{
    names.clear();
    const auto steps = ResolvedSteps(*root_, path);
    const Json* member = steps ? FindMember(*root_, *steps) : nullptr;
    if (member && member->is_object())
        for (auto it = member->begin(); it != member->end(); ++it)
            names.append(QString::fromStdString(it.key()));
    return int(names.size());
}

int JsonObject::CountJsonArrayItems(const QString& path) const
{
    const auto steps = ResolvedSteps(*root_, path);
    const Json* member = steps ? FindMember(*root_, *steps) : nullptr;
    return member && member->is_array() ? int(member->size()) : 0;
}

JsonObject JsonObject::GetJsonMemberObject(const QString& path) const
{
    const auto steps = ResolvedSteps(*root_, path);
    const Json* member = steps ? FindMember(*root_, *steps) : nullptr;
    return JsonObject(std::make_shared<Json>(member ? *member : Json()));
}

bool JsonObject::AppendJsonArrayItem(const QString& value, const QString& path, bool json, bool atFront)
{
    std::optional<Json> item = ItemValue(value, json);
    const auto steps = ResolvedSteps(*root_, path);
    if (!item || !steps)
        return false;
    Json* array = FindMember(*root_, *steps);
    if (!array || !array->is_array()) {
        if (!AssignMember(*root_, *steps, Json::array()))
            return false;
        array = FindMember(*root_, *steps);
    }
    if (atFront)
        array->insert(array->begin(), std::move(*item));
    else
        array->push_back(std::move(*item));
    return true;
}

JsonObject JsonObject::GetJsonArrayObject(int index, const QString& path) const
{
    const auto steps = ResolvedSteps(*root_, path, IndexSuffix(index));
    const Json* element = steps ? FindMember(*root_, *steps) : nullptr;
    return JsonObject(std::make_shared<Json>(element ? *element : Json()));
}

QString JsonObject::GetJsonArrayText(int index, const QString& path, bool json) const
{
    const auto steps = ResolvedSteps(*root_, path, IndexSuffix(index));
    const Json* element = steps ? FindMember(*root_, *steps) : nullptr;
    if (json)
        return JsonTextOrEmpty(element);
    return element && element->is_string()
        ? QString::fromStdString(element->get_ref<const std::string&>())
        : QString();
}

bool JsonObject::SetJsonArrayItem(int index, const QString& path, const QString& value, bool json)
{
    std::optional<Json> item = ItemValue(value, json);
    const auto steps = ResolvedSteps(*root_, path, IndexSuffix(index));
    return item && steps && AssignMember(*root_, *steps, std::move(*item));
}

bool JsonObject::RemoveJsonArrayItem(int index, const QString& path)
{
    const auto steps = ResolvedSteps(*root_, path);
    Json* array = steps ? FindMember(*root_, *steps) : nullptr;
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
    const auto steps = ResolvedSteps(*root_, path);
    if (!steps || steps->empty())
        return false; // the root itself cannot be deleted
    Json* parent = FindMember(*root_, *steps, steps->size() - 1);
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
    const auto steps = ResolvedSteps(*root_, path);
    if (!steps)
        return false;
    // Whole numbers are kept as integers so that every writer prints them without a fraction.
    const bool whole = number == std::trunc(number) && std::fabs(number) < 9007199254740992.0;
    Json value = whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
    return AssignMember(*root_, *steps, std::move(value));
}

double JsonObject::GetJsonMemberNumber(const QString& path) const
{
    const auto steps = ResolvedSteps(*root_, path);
    const Json* member = steps ? FindMember(*root_, *steps) : nullptr;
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
    const auto steps = ResolvedSteps(*root_, path);
    return JsonTextOrEmpty(steps ? FindMember(*root_, *steps) : nullptr);
}

JsonObject::Document JsonObject::GetJsonEngine() const
{
    return root_;
}

int JsonObject::ListJsonNodeValues(QStringList& values, const QString& path, bool recursive) const
{
    values.clear();
    const auto steps = ResolvedSteps(*root_, path);
    const Json* member = steps ? FindMember(*root_, *steps) : nullptr;
    if (member)
        CollectNodeValues(*member, recursive, values);
    return int(values.size());
}
