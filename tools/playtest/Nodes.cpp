#include "Nodes.h"

#include <algorithm>

#include "foundation/binding/LiveBindingNode.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Sprite.h"
#include "platform/system/Log.h"

namespace rz::Nodes {
namespace {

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
    if (value == expected) return true;
    const std::string_view relation = expected.substr(0, expected.find_first_not_of("<>=~"));
    const std::string_view operand = Trim(expected.substr(relation.size()));
    if (relation == "~") return value.find(operand) != std::string_view::npos;
    const std::optional<double> left = ParseNumber<double>(value);
    const std::optional<double> right = ParseNumber<double>(operand);
    if (!left || !right) return false;
    return (relation.starts_with('<') && *left < *right) || (relation.starts_with('>') && *left > *right) ||
           (relation.ends_with('=') && *left == *right);
}

}  // namespace

std::string Describe(const LiveBindingNode& node) {
    return fmt::format("{}", fmt::join(ValuesOf(node, "\""), " "));
}

std::string Dump(const LiveBindingNode& node, const std::string& path) {
    const std::string values = Describe(node);
    std::string lines = values.empty() ? "" : fmt::format("{} {}\n", path, values);
    for (const LiveBindingNode* child : node.Children()) {
        const bool isHiddenRow = ParseNumber<int>(child->Identifier) && child->LastBoolValue == false;
        if (!isHiddenRow) lines += Dump(*child, path + "/" + child->Identifier);
    }
    return lines;
}

bool Matches(const LiveBindingNode& node, std::string_view expected) {
    if (expected.size() >= 2 && expected.starts_with('"') && expected.ends_with('"')) {
        return node.LastStringValue == expected.substr(1, expected.size() - 2);
    }
    return std::ranges::any_of(ValuesOf(node, ""), [&](const std::string& value) { return Satisfies(value, expected); });
}

void Fire(LiveBindingNode& node, const std::string& argument) {
    Log::Guard([&] {
        if (argument.empty()) return node.InvokeEvent();
        node.InvokeEventWithStringParameter(argument);
        if (const auto number = ParseNumber<int>(argument)) node.InvokeEventWithIntParameter(*number);
        if (const auto number = ParseNumber<float>(argument)) node.InvokeEventWithFloatParameter(*number);
        if (argument == "true" || argument == "false") node.InvokeEventWithBoolParameter(argument == "true");
    });
}

}  // namespace rz::Nodes
