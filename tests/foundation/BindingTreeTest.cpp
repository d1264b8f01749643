/*
 * Checks the tree of live binding nodes, and the options and UI helpers that write into it, by
 * what subscribers hear and what the nodes keep. Values go out through the update calls to events,
 * where recorders store them. Commands come in the other way: a test fires one by name and looks
 * at captured variables. The static path lookups rely on the manager that the fixture puts into
 * the scene first.
 */
#include <gmock/gmock.h>

#include "foundation/binding/LiveBindingManager.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/options/SettingsBoolOption.h"
#include "foundation/options/SettingsIntOption.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/system/Preferences.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Path = std::vector<std::string>;

// Stores copies without const or reference, so that a heard value stays comparable after its
// source has changed. The handler holds the recorder's address, so a subscribed recorder must stay
// in place.
template <class Value>
struct Recorder {
    void Hear(Value value) { Heard.push_back(value); }
    Delegate<Value> Handler() { return Delegate<Value>::template Bind<&Recorder::Hear>(this); }

    std::vector<std::remove_cvref_t<Value>> Heard;
};

class BindingTreeTest : public EngineTest {
protected:
    LiveBindingManager& manager = Scene::Root().AddChild("Bindings").AddComponent<LiveBindingManager>();
    LiveBindingNode& node = LiveBindingManager::T("Node");
};

TEST_F(BindingTreeTest, OnlyChangesAreAnnounced) {
    Recorder<float> floats;
    Recorder<Color> colors;
    Recorder<const std::optional<std::string>&> texts;
    node.FloatEvent.Subscribe(floats.Handler());
    node.ColorEvent.Subscribe(colors.Handler());
    node.StringEvent.Subscribe(texts.Handler());

    // The second zero equals the first and is silent, but a NAN equals nothing, not even itself,
    // so 0, NAN and NAN are heard.
    for (const float value : {0.0f, -0.0f, NAN, NAN}) node.UpdateFloat(value);
    EXPECT_EQ(floats.Heard.size(), 3u);
    // A step of 9e-6 is too small to announce. It is not remembered either: 1e-5 is heard because
    // it is measured from 0, not from 9e-6.
    for (const float red : {0.0f, 9e-6f, 1e-5f}) node.UpdateColor({red, 0, 0, 1});
    EXPECT_THAT(SelectF(colors.Heard, &Color::r), ElementsAre(0, 1e-5f));

    // The number 0 becomes the text "0", so the same text after it is silent. Clearing the cache
    // announces nothing itself but lets the same text be heard again.
    node.UpdateString(std::nullopt).UpdateString("").UpdateString(0).UpdateString("0");
    manager.Root.ClearStringCache("Node").UpdateString("0", "Node").UpdateString(std::nullopt, "Node");
    EXPECT_THAT(texts.Heard, ElementsAre("", "0", "0", std::nullopt));
}

TEST_F(BindingTreeTest, ANewSubscriberAloneHearsTheLastValue) {
    const Path path{"Islands", "Current"};
    Recorder<bool> early, late;
    manager.RegisterLiveBinding(path, early.Handler());
    LiveBindingManager::T("Islands", "Current").UpdateBool(false);
    manager.RegisterLiveBinding(path, late.Handler());
    // A freshly built delegate removes the earlier one, so delegates are matched by object and
    // method.
    manager.DeregisterLiveBinding(path, early.Handler());
    LiveBindingManager::T(path).UpdateBool(true);
    EXPECT_THAT(early.Heard, ElementsAre(false));
    EXPECT_THAT(late.Heard, ElementsAre(false, true));

    manager.DeregisterLiveBinding(Path{"Nowhere"}, late.Handler());
    EXPECT_EQ(manager.Root.ResolvePath("Nowhere", false), nullptr);
    EXPECT_NE(&LiveBindingManager::T("Islands.Current"), &LiveBindingManager::T(path));
}

TEST_F(BindingTreeTest, AListHidesItsSurplusAndAnnouncesOnlyNewChildren) {
    Recorder<const LiveBindingNode::ChildList&> lists;
    manager.RegisterLiveBinding(Path{"Node", "Rows"}, lists.Handler());
    const auto write = [](LiveBindingNode& row, int item, int index) { row.UpdateInt(item + index); };
    // Each row gets item plus index: 10, 21 and 32. The second call writes 40 + 0 into the first
    // row; the other two keep their numbers and only turn their bool to false.
    node.UpdateList(std::vector{10, 20, 30}, write, "Rows").UpdateList(std::vector{40}, write, "Rows");

    EXPECT_THAT(SelectF(lists.Heard, [](const auto& list) { return list.size(); }), ElementsAre(0, 1, 2, 3));
    const auto state = [](const LiveBindingNode* row) { return std::pair(*row->LastBoolValue, *row->LastIntValue); };
    EXPECT_THAT(SelectF(node.T("Rows").Children(), state),
                ElementsAre(Pair(true, 40), Pair(false, 21), Pair(false, 32)));
    EXPECT_EQ(node.T("Rows").T(2).PathAsString(), "Node.Rows.2");
}

TEST_F(BindingTreeTest, ACommandMayReplaceItselfWhileItRuns) {
    std::string heard;
    // The running command reads its captured word after the replacement, so its closure must live
    // until it returns. Forty characters are more than common strings hold without heap memory.
    node.UpdateEvent([&, word = std::string(40, 'x')] {
        node.UpdateEvent([&] { heard = "second"; });
        heard = word;
    });
    node.InvokeEvent();
    EXPECT_EQ(heard, std::string(40, 'x'));
    manager.Root.FireLiveBindingEvent("Node").FireLiveBindingEvent("Unbound");
    EXPECT_EQ(heard, "second");
}

TEST_F(BindingTreeTest, AManagerTypeStaysGoneOnceOneWasDestroyed) {
    auto& second = Scene::Root().AddChild("Second").AddComponent<LiveBindingManager>();
    EXPECT_TRUE(Logged("Singleton LiveBindingManager already created!"));
    EXPECT_EQ(LiveBindingManager::Instance(), &second);
    // The second manager has already replaced this one as the instance, yet destroying it is
    // enough: neither the second nor a third is handed out afterwards.
    manager.DestroyComponent();
    Scene::Root().AddChild("Third").AddComponent<LiveBindingManager>();
    EXPECT_EQ(LiveBindingManager::Instance(), nullptr);
}

TEST_F(BindingTreeTest, ABoolOptionIsStoredShownAndToggled) {
    SettingsBoolOption option("Graphics", "Water", true);
    option.Init();
    EXPECT_EQ(Preferences::GetInt("Graphics.Water"), 1);
    LiveBindingNode& shown = LiveBindingManager::T("Graphics", "Water").FireLiveBindingEvent("OnToggle");
    EXPECT_EQ(shown.LastBoolValue, false);

    SettingsBoolOption afterRestart("Graphics", "Water", true);
    afterRestart.Init();
    EXPECT_FALSE(afterRestart.Value());
}

TEST_F(BindingTreeTest, AnIntOptionClampsWhatItLoadsAndSteps) {
    Preferences::SetInt("Settings.Size", MAX_INT);
    std::vector<std::pair<int, int>> calls;
    SettingsIntOption option("Size", 0, -10, 10, {}, [&](int value, int old) { calls.emplace_back(value, old); });
    option.Init();
    LiveBindingNode& shown = LiveBindingManager::T("Settings", "Size");
    EXPECT_EQ(shown.T("CanInc").LastBoolValue, false);
    shown.FireLiveBindingEvent("OnInc").FireLiveBindingEvent("OnDec");
    // Loading reports MAX_INT as it was stored, then its clamping to 10. An increase at the limit
    // still reports 10 over 10, and the decrease gives 9.
    EXPECT_THAT(calls, ElementsAre(Pair(MAX_INT, 0), Pair(10, MAX_INT), Pair(10, 10), Pair(9, 10)));
    EXPECT_EQ(shown.T("Value").LastStringValue, "9");
    EXPECT_EQ(Preferences::GetInt("Settings.Size"), 9);
}

TEST_F(BindingTreeTest, AnIconSlotShowsOneKindAndItsModifiers) {
    const auto shown = [&] {
        const auto isShown = [](const LiveBindingNode* child) { return child->LastBoolValue == true; };
        return SelectF(WhereF(node.Children(), isShown), &LiveBindingNode::Identifier);
    };
    const Sprite picture;
    UIHelper::UpdateMultiIcon(node,
                              {.Icon = &picture, .BuildingIcon = &picture, .TextIcon = "x", .ModifierTextIcon = "2"});
    // Of the three icons only the building one is shown, while the modifier does not compete with
    // them. The second call hides both again.
    EXPECT_THAT(shown(), ElementsAre("BuildingIcon", "ModifierTextIcon"));
    UIHelper::UpdateMultiIcon(node, {.TextIcon = ""});
    EXPECT_THAT(shown(), ElementsAre("TextIcon"));
}

TEST_F(BindingTreeTest, TabsAndSlidersReportWhatWasChosen) {
    std::vector<int> reported;
    const auto report = [&](int value) { reported.push_back(value); };
    UIHelper::UpdateTabView(node, std::array{7, 8, 9}, 8, report, {}, [](int tab) { return tab == 9; });
    const auto state = [](LiveBindingNode* tab) { return *tab->T("State").LastIntValue; };
    EXPECT_THAT(SelectF(node.T("Tabs").Children(), state), ElementsAre(1, 12, 20));
    node.T("Tabs").T(0).FireLiveBindingEvent("OnSelect");

    // Each button counts from the shown 3, not from the last report: 3 - 5 is raised to 1, 3 + 5
    // gives 8, and 3 + 25 is cut to 20.
    UIHelper::UpdateSlider(node, 20, 3, report, "Slider", 1);
    for (const char* button : {"OnSetMinus5", "OnSetPlus5", "OnSetPlus25"})
        node.T("Slider").FireLiveBindingEvent(button);
    EXPECT_THAT(reported, ElementsAre(7, 1, 8, 20));
}

TEST_F(BindingTreeTest, AReorderButtonActsOnlyOnTheListThatItShowed) {
    SceneObject& owner = Scene::Root().AddChild("Route");
    std::vector stops{1, 2, 3};
    UIHelper::UpdateReorderLiveBindings(node, owner, stops, 1);
    // The first press swaps 1 and 2. The list then no longer matches what the buttons were made
    // for, so both later presses do nothing.
    node.FireLiveBindingEvent("OnOrderEarlier")
        .FireLiveBindingEvent("OnOrderLater")
        .FireLiveBindingEvent("OnOrderLater");
    EXPECT_THAT(stops, ElementsAre(2, 1, 3));

    UIHelper::UpdateReorderLiveBindings(node, owner, stops, 1);
    // The list itself still exists here; the end of its owner alone must disable the button.
    owner.Destroy();
    node.FireLiveBindingEvent("OnOrderLater");
    EXPECT_THAT(stops, ElementsAre(2, 1, 3));
}

}  // namespace
}  // namespace rz
