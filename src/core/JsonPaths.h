#pragma once

// The member paths of a JsonObject: parsing a resolved path into its steps and
// finding, testing and setting the value it names.

#include <QString>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace json_detail {

using Json = nlohmann::ordered_json;

// The name of the root in a resolved path.
inline const QString kRootName = QStringLiteral("da");

// One step of a member path: ".name" or "[index]".
struct PathStep {
    bool isIndex = false;
    std::string name;
    std::size_t index = 0;
};
using PathSteps = std::vector<PathStep>;

// The steps of a resolved path ("da", "da.data.version", "da[0].id"); nothing
// when the text is not a member expression of the root.
std::optional<PathSteps> ParseResolvedPath(const QString& path);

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

// Whether the steps lead to a value that is not null.
bool NamesValue(const Json& root, const PathSteps& steps);
// Sets the value a path names. Its parent must be an object, or an array when
// the last step is an index no further than one past the end.
bool AssignMember(Json& root, const PathSteps& steps, Json value);
// Completes a path to its resolved form (see JsonObject::ResolveJsonPath).
bool ResolvePath(const Json& root, QString& path);
// The steps of a path once resolved, with suffix (an index step) appended.
std::optional<PathSteps> ResolvedSteps(const Json& root, const QString& path, const QString& suffix = {});
// "[index]".
QString IndexSuffix(int index);

} // namespace json_detail
