/*
 * Walks the tree of bindings and sets against each other, for each path and kind of value, whether
 * something listens and whether something was written. Findings first gathers the nodes that
 * controls fire, then Survey folds the tree into one map, and the mismatches become lines of text.
 * The excused paths are shared by the whole process and must be added before Findings is called.
 */
#include "Audit.h"

#include <algorithm>
#include <map>
#include <set>

#include "foundation/binding/LiveBindingEvent.h"
#include "platform/base/Strings.h"
#include "platform/scene/Scene.h"

namespace rz::Audit {
namespace {

constexpr std::string_view COMMAND = "command";
/// Where screens keep their own state, which the game never writes.
constexpr std::string_view VIEW_STATE = "View/";

std::vector<std::string> excused;

struct Use {
    bool IsBound = false;
    bool IsWritten = false;
};

/// By path and kind of value.
using Uses = std::map<std::pair<std::string, std::string_view>, Use>;

void Survey(const LiveBindingNode& node, const std::string& path, const std::set<const LiveBindingNode*>& fired,
            Uses& uses) {
    const auto note = [&](std::string_view kind, bool isBound, bool isWritten) {
        Use& use = uses[{path, kind}];
        // Marks are only ever added, so one row of a list that is bound or written speaks for all
        // its rows.
        use = {use.IsBound || isBound, use.IsWritten || isWritten};
    };
    note("flag", node.BoolEvent.HasSubscribers(), node.LastBoolValue.has_value());
    note("int", node.IntEvent.HasSubscribers(), node.LastIntValue.has_value());
    note("float", node.FloatEvent.HasSubscribers(), node.LastFloatValue.has_value());
    note("text", node.StringEvent.HasSubscribers(), node.LastStringValue.has_value());
    note("colour", node.ColorEvent.HasSubscribers(), node.LastColorValue.has_value());
    note("sprite", node.SpriteEvent.HasSubscribers(), node.LastSpriteValue != nullptr);
    // A list keeps no last value, so having children stands for having been written.
    note("list", node.ChildrenEvent.HasSubscribers(), !node.Children().empty());
    // For a command, bound means that a control fires it, and written that the node has something
    // to run.
    note(COMMAND, fired.contains(&node), node.HasCommand());
    for (const LiveBindingNode* child : node.Children()) {
        // Names that are numbers are rows: "Shop/0/Price" and "Shop/12/Price" are both noted as
        // "Shop/#/Price".
        const std::string name = ParseNumber<int>(child->Identifier) ? "#" : child->Identifier;
        Survey(*child, path.empty() ? name : path + "/" + name, fired, uses);
    }
}

bool IsExcused(std::string_view path) {
    return path.starts_with(VIEW_STATE) || std::ranges::any_of(excused, [&](std::string_view pattern) {
               return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1))
                                             : path == pattern;
           });
}

}  // namespace

void Excuse(std::string path) {
    excused.push_back(std::move(path));
}

std::vector<std::string> Findings() {
    std::set<const LiveBindingNode*> fired;
    for (const LiveBindingEvent* widget : Scene::Root().FindAllInTree<LiveBindingEvent>()) {
        // One that was never shown counts as a control, but does not ask for a command that its state may not need.
        LiveBindingNode* node = LiveBindingManager::Instance()->PathToTreeNode(widget->IsRegistered(), widget->Path());
        if (node && (widget->IsRegistered() || node->HasCommand())) fired.insert(node);
    }
    Uses uses;
    Survey(LiveBindingManager::T(), {}, fired, uses);

    std::vector<std::string> findings;
    for (const auto& [key, use] : uses) {
        const auto& [path, kind] = key;
        if (IsExcused(path)) continue;
        // This holds for commands too: a control whose node has no command is reported here.
        if (use.IsBound && !use.IsWritten) findings.push_back(fmt::format("{}: its {} was never written", path, kind));
        // Asked for commands alone, so a value that is written but shown nowhere is no finding.
        if (kind == COMMAND && use.IsWritten && !use.IsBound)
            findings.push_back(fmt::format("{}: has no control", path));
    }
    return findings;
}

}  // namespace rz::Audit
