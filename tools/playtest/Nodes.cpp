/*
 * Finds nodes of the binding tree by path and reads, compares or fires them. A path goes through
 * Find to Descend, which walks it step by step and hands each bracketed step to FindRow; FindRow
 * in turn uses Matches, and Descend again for a row named by one of its children. Reading rests on
 * ValuesOf, which turns whatever a node last held into texts, so that descriptions, dumps and
 * comparisons agree on how a value is written.
 */
#include "Nodes.h"

#include <algorithm>

#include "Seen.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/binding/LiveBindingNode.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Sprite.h"
#include "platform/system/Log.h"

namespace rz::Nodes {
namespace {

// A node can hold several kinds of value at once, and they come in this fixed order. Only strings
// get the quote around them, so Describe can tell the text "5" from the number 5, while Matches
// passes an empty quote to compare the bare text.
std::vector<std::string> ValuesOf(const LiveBindingNode& node, std::string_view quote) {
    std::vector<std::string> values;
    if (node.LastBoolValue) values.push_back(fmt::to_string(*node.LastBoolValue));
    if (node.LastIntValue) values.push_back(fmt::to_string(*node.LastIntValue));
    if (node.LastFloatValue) values.push_back(fmt::to_string(*node.LastFloatValue));
    if (node.LastStringValue) values.push_back(fmt::format("{0}{1}{0}", quote, *node.LastStringValue));
    if (node.LastSpriteValue) values.push_back(node.LastSpriteValue->Name);
    if (const std::optional<Color> color = node.LastColorValue) {
        values.push_back(fmt::format("#{:02x}{:02x}{:02x}{:02x}", Color::ToByte(color->r), Color::ToByte(color->g),
                                     Color::ToByte(color->b), Color::ToByte(color->a)));
    }
    return values;
}

bool Satisfies(std::string_view value, std::string_view expected) {
    // A picture is the same picture in either look.
    if (value == expected || value == std::string(expected) + ".orc") return true;
    // For ">= 5" the relation is ">=" and the operand "5". Without a relation only the comparison
    // of texts above can succeed: "5.0" doesn't match the value 5, but "= 5.0" does, since that
    // compares numbers.
    const std::string_view relation = expected.substr(0, expected.find_first_not_of("<>=~"));
    const std::string_view operand = Trim(expected.substr(relation.size()));
    if (relation == "~") return value.find(operand) != std::string_view::npos;
    const std::optional<double> left = ParseNumber<double>(value);
    const std::optional<double> right = ParseNumber<double>(operand);
    if (!left || !right) return false;
    // The first and last characters are judged apart, so "<=" holds if either its "<" or its "="
    // does.
    return (relation.starts_with('<') && *left < *right) || (relation.starts_with('>') && *left > *right) ||
           (relation.ends_with('=') && *left == *right);
}

// Only a node named by a number counts as a row, and only an explicit false hides it; a row that
// holds no bool is shown.
bool IsHiddenRow(const LiveBindingNode& node) {
    return ParseNumber<int>(node.Identifier) && node.LastBoolValue == false;
}

/// Looks no more than `depth` levels down.
bool ShowsWithin(const LiveBindingNode& node, std::string_view value, int depth) {
    if (IsHiddenRow(node)) return false;
    return Matches(node, value) ||
           (depth > 0 && std::ranges::any_of(node.Children(), [&](const LiveBindingNode* child) {
                return ShowsWithin(*child, value, depth - 1);
            }));
}

// FindRow and Descend call each other, since a row can be named by a path inside it, as in
// [Name=Harbour].
LiveBindingNode* Descend(LiveBindingNode* node, std::string_view path);

/// A row that shows the value itself goes before one that has it further down, say among its costs.
LiveBindingNode* FindRow(const LiveBindingNode& list, std::string_view wanted) {
    constexpr int DEEPEST = 5;
    const size_t equals = wanted.find('=');
    // All rows are tried at one depth before any is searched deeper, and within a depth the first
    // in the list wins. With an equals sign the child is named outright, so depth plays no part.
    for (int depth = 0; depth <= DEEPEST; ++depth) {
        for (LiveBindingNode* row : list.Children()) {
            if (IsHiddenRow(*row)) continue;
            if (equals == std::string_view::npos) {
                if (ShowsWithin(*row, wanted, depth)) return row;
            } else if (const LiveBindingNode* child = Descend(row, wanted.substr(0, equals))) {
                // Only the first equals sign splits, so [Level=>= 5] tests the child Level against
                // ">= 5".
                if (Matches(*child, wanted.substr(equals + 1))) return row;
            }
        }
    }
    return nullptr;
}

// Gives null as soon as a step leads nowhere, and the node itself for an empty path.
// "Rows/[Harbour]/Name" is taken as "Rows", "[Harbour", an empty step and "Name": the slash after
// a bracket leaves the empty step, which is skipped.
LiveBindingNode* Descend(LiveBindingNode* node, std::string_view path) {
    while (node && !path.empty()) {
        const bool namesRow = path.starts_with('[');
        const std::string_view step = path.substr(0, path.find(namesRow ? ']' : '/'));
        if (!step.empty()) node = namesRow ? FindRow(*node, step.substr(1)) : node->ResolvePath(step, false);
        path.remove_prefix(std::min(path.size(), step.size() + 1));
    }
    return node;
}

}  // namespace

LiveBindingNode* Find(std::string_view path) {
    constexpr std::string_view SEEN = "Seen";
    // What remains after the prefix begins with a slash, which Descend passes over as an empty
    // step.
    return path.starts_with(SEEN) ? Descend(&LookAround(), path.substr(SEEN.size()))
                                  : Descend(&LiveBindingManager::T(), path);
}

LiveBindingNode& At(std::string_view path) {
    if (LiveBindingNode* node = Find(path)) return *node;
    throw Error("there is no node {}", path);
}

std::string Resolve(std::string_view path) {
    // A path without brackets comes back as it is, without a check that the node exists; one with
    // brackets throws if a row isn't found.
    if (path.find('[') == std::string_view::npos) return std::string(path);
    return fmt::to_string(fmt::join(At(path).Path(), "/"));
}

bool Holds(std::string_view path, std::string_view expected) {
    const LiveBindingNode* node = Find(path);
    return node && Matches(*node, expected);
}

std::string FirstValue(const LiveBindingNode& node) {
    // The number is asked for first because ValuesOf would put a bool ahead of it.
    if (node.LastIntValue) return fmt::to_string(*node.LastIntValue);
    const std::vector<std::string> values = ValuesOf(node, "");
    if (values.empty()) throw Error("{} holds no value", node.PathAsString());
    return values.front();
}

std::string Describe(const LiveBindingNode& node) {
    return fmt::format("{}", fmt::join(ValuesOf(node, "\""), " "));
}

// The given path is only a label for the lines and needn't be the node's own. A hidden row is left
// out with everything below it, but the node that the dump starts from is not tested.
std::string Dump(const LiveBindingNode& node, const std::string& path) {
    const std::string values = Describe(node);
    std::string lines = values.empty() ? "" : fmt::format("{} {}\n", path, values);
    for (const LiveBindingNode* child : node.Children()) {
        if (!IsHiddenRow(*child)) lines += Dump(*child, path + "/" + child->Identifier);
    }
    return lines;
}

bool Matches(const LiveBindingNode& node, std::string_view expected) {
    // Quotes ask for the string value exactly, so "5" in quotes doesn't match the number 5, and
    // relations inside them are plain text. The size check keeps a lone quote from counting as
    // both ends.
    if (expected.size() >= 2 && expected.starts_with('"') && expected.ends_with('"')) {
        return node.LastStringValue == expected.substr(1, expected.size() - 2);
    }
    return std::ranges::any_of(ValuesOf(node, ""),
                               [&](const std::string& value) { return Satisfies(value, expected); });
}

void Fire(LiveBindingNode& node, const std::string& argument) {
    Log::Guard([&] {
        if (argument.empty()) return node.InvokeEvent();
        // One argument can call several kinds of event in turn: "5" goes out as a string, an int
        // and a float, "true" as a string and a bool.
        node.InvokeEventWithStringParameter(argument);
        if (const auto number = ParseNumber<int>(argument)) node.InvokeEventWithIntParameter(*number);
        if (const auto number = ParseNumber<float>(argument)) node.InvokeEventWithFloatParameter(*number);
        if (argument == "true" || argument == "false") node.InvokeEventWithBoolParameter(argument == "true");
    });
}

}  // namespace rz::Nodes
