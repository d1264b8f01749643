/*
 * Turns the attributes "action", "on-show" and "on-hide" into components that run a list of
 * actions. The text is read once, while the screen is built, so an unknown action name fails there
 * and not at the click. What remains is a closure that the component calls when its button is
 * clicked or its object is switched on or off.
 */
#include "platform/controls/Button.h"
#include "platform/scene/SceneObject.h"
#include "platform/screens/ScreenBuilder.h"

namespace rz {
namespace {

using Action = ScreenRegistry::Action;

// Needs a Button on the same object by the start step; the "action" directive sees to that before
// it adds this component.
class ActionOnClick final : public Component {
public:
    explicit ActionOnClick(Action action) : _Action(std::move(action)) {}

private:
    // At the start step, so that a command widget on the same button has had its turn first.
    void OnStart() override { Object().Require<Button>().Clicked.Subscribe<&ActionOnClick::Run>(this); }
    void Run() { _Action(); }

    Action _Action;
};

class ActionOnShow final : public Component {
public:
    explicit ActionOnShow(Action action) : _Action(std::move(action)) {}

private:
    // The first time waits for the start step: while the scene is created, what the action uses may not exist yet.
    void OnStart() override {
        _HasStarted = true;
        _Action();
    }
    void OnEnable() override {
        // An enable step before the start step is passed over, because `OnStart` runs the action
        // itself and the first showing would otherwise count twice.
        if (_HasStarted) _Action();
    }

    Action _Action;
    bool _HasStarted = false;
};

class ActionOnHide final : public Component {
public:
    explicit ActionOnHide(Action action) : _Action(std::move(action)) {}

private:
    // An object switched off before it ever started was not shown, so there is nothing to report.
    void OnStart() override { _HasStarted = true; }
    // Tells the two cases apart by the switch: after hiding, the object is no longer active in the
    // tree.
    void OnDisable() override {
        // Being destroyed is not being hidden.
        if (_HasStarted && !Object().IsActiveInTree()) _Action();
    }

    Action _Action;
    bool _HasStarted = false;
};

/// Actions are separated by semicolons; each is a name and its arguments.
Action ReadActions(BuildSite& site, std::string_view text) {
    std::vector<Action> actions;
    for (const std::string_view call : Split(text, ';')) {
        std::vector<std::string_view> words = Words(call);
        const auto& makers = site.Builder.Registry().Actions;
        // An empty call has no first word to read, so it is sent straight to the same error as an
        // unknown name.
        const auto maker = words.empty() ? makers.end() : makers.find(words.front());
        if (maker == makers.end()) throw Error("there is no action '{}'", Trim(call));
        // The maker gets the arguments alone: "show Menu" calls the maker of "show" with just
        // "Menu".
        words.erase(words.begin());
        actions.push_back(maker->second(site, words));
    }
    // The actions run in the order written, and one that throws keeps those after it from running.
    return [actions = std::move(actions)] {
        for (const Action& action : actions) action();
    };
}

// The count of names is checked while building, but the element is looked up on each run, so the
// target may be built after the sender. The name is copied because the words are only views. The
// sender is held by reference, so the action must not outlive it.
ScreenRegistry::ActionMaker Switching(bool on) {
    return [on](BuildSite& site, const std::vector<std::string_view>& names) -> Action {
        if (names.size() != 1) throw Error("'show' and 'hide' take the name of one element");
        return [on, &sender = site.Object, name = std::string(names[0])] { FindNear(sender, name).SetActive(on); };
    };
}

}  // namespace

void RegisterActions(ScreenRegistry& registry) {
    registry.Actions["show"] = Switching(true);
    registry.Actions["hide"] = Switching(false);
    registry.Directives.emplace_back("action", [](BuildSite& site, const ScreenAttribute& attribute) {
        Ensure<Button>(site.Object);
        // The hook is copied from the registry here and runs before the whole list, once per click
        // and not once per action.
        site.Object.AddComponent<ActionOnClick>([&button = site.Object, before = site.Builder.Registry().BeforeAction,
                                                 action = ReadActions(site, attribute.Value)] {
            if (before) before(button);
            action();
        });
    });
    registry.Directives.emplace_back("on-hide", [](BuildSite& site, const ScreenAttribute& attribute) {
        site.Object.AddComponent<ActionOnHide>(ReadActions(site, attribute.Value));
    });
    registry.Directives.emplace_back("on-show", [](BuildSite& site, const ScreenAttribute& attribute) {
        site.Object.AddComponent<ActionOnShow>(ReadActions(site, attribute.Value));
    });
}

}  // namespace rz
