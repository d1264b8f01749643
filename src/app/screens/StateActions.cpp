/*
 * Supplies actions that write to nodes of the binding tree. Arguments are checked and paths made
 * when the screen is built, while the node itself is looked up each time the action runs.
 */
#include "app/screens/BindingPath.h"
#include "app/screens/GameVocabulary.h"
#include "foundation/binding/LiveBindingNode.h"
#include "platform/screens/ScreenBuilder.h"

namespace rz {
namespace {

using Arguments = std::vector<std::string_view>;

// Takes a plain function pointer, so the lambdas passed in cannot capture anything.
ScreenRegistry::ActionMaker OnNode(void (*act)(LiveBindingNode&)) {
    return [act](BuildSite& site, const Arguments& arguments) -> ScreenRegistry::Action {
        if (arguments.size() != 1) throw Error("this action takes one identifier");
        return [act, path = BindingPath(site.Scope, arguments[0])] { act(path.Node()); };
    };
}

ScreenRegistry::Action Select(BuildSite& site, const Arguments& arguments) {
    if (arguments.size() != 2) throw Error("'select' takes an identifier and a number");
    // The number is read once here and reused by every run.
    return [path = BindingPath(site.Scope, arguments[0]), number = site.Builder.Read(arguments[1]).AsInt()] {
        path.Node().UpdateInt(number);
    };
}

}  // namespace

void RegisterStateActions(ScreenRegistry& registry) {
    registry.Actions["set"] = OnNode([](LiveBindingNode& node) { node.UpdateBool(true); });
    registry.Actions["clear"] = OnNode([](LiveBindingNode& node) { node.UpdateBool(false); });
    // A node without a value differs from true, so its first toggle sets it to true.
    registry.Actions["toggle"] = OnNode([](LiveBindingNode& node) { node.UpdateBool(node.LastBoolValue != true); });
    registry.Actions["fire"] = OnNode([](LiveBindingNode& node) { node.InvokeEvent(); });
    registry.Actions["select"] = Select;
}

}  // namespace rz
