/*
 * Checks how buildings and their behaviours live through cycles, sleep, cold, replacement, saving
 * and loading. The fixture adds a record of its own, the Workshop, whose prefab carries a Worker
 * with a cooldown of ten seconds. A test sets the worker's Cycle, lets time pass with Away, and
 * reads the counters the worker keeps. The factory tests use real content instead, to see timers,
 * storage and transport together.
 */
#include "core/BareClock.h"
#include "core/ChartedGame.h"
#include "core/entities/GameTimeComponent.h"
#include "core/resources/InternalStorage.h"
#include "economy/production/Factory.h"
#include "economy/production/Transporter.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "ui/indicators/IndicatorHandler.h"

namespace rz {
namespace {

/// A behaviour whose cycle the test decides.
class Worker final : public GameTimeComponent {
public:
    // The result tells whether the cycle succeeded. After false the worker sleeps until WakeUp.
    std::function<bool()> Cycle = [] { return true; };
    /// Authored: the clock runs the cycle without looking it up, as it does for the busiest kinds.
    bool RunsStraight = false;
    int Cycles = 0;
    int Constructions = 0;
    int Returns = 0;

    void OnCreate() override {
        GameTimeComponent::OnCreate();
        // Read once, at creation: changing the flag on a finished worker has no effect.
        if (RunsStraight) RunCyclesAs<Worker>();
    }
    bool OnExecute() override {
        // Counted first, so that Cycle sees the number of the run it is in.
        ++Cycles;
        return Cycle();
    }
    void AfterConstruction() override { ++Constructions; }
    void OnOfflineFinished() override { ++Returns; }
    void Show(EnumIndicator indicator, bool isShown) const { Indicate(indicator, isShown); }
};

class EntitiesTest : public ChartedGame {
protected:
    EntitiesTest() {
        StartWithoutTutorial();
        Workshop = &GameEntityPrefabManager::Instance()->Entities.Add();
        Workshop->Identifier = "Workshop";
        Workshop->HumanIcon = &Human;
        Workshop->OrcIcon = &Orc;
        // Runs for each workshop built and reads the fixture's RunsStraight at that moment, so a
        // test sets the flag before it builds.
        Workshop->Prefab = Template("Workshop", [this](SceneObject& object) {
            Worker& worker = object.AddComponent<Worker>();
            worker.Cooldown = 10;
            worker.RunsStraight = RunsStraight;
            worker.GameEntityData = Workshop;
            worker.BuildingRenderer = &object.AddComponent<SpriteRenderer>();
        });
    }

    static Worker& BuildWorkshop() { return *Build("Workshop", {1, 1}).TryGetComponent<Worker>(); }
    static void Load(std::string_view entity) {
        GameEntity::LoadFromJsonAndInstantiateWithComponents(JsonValue::Parse(entity), &ActiveIsland());
    }

    // The tests compare only the addresses of the two sprites, so they need no picture.
    Sprite Human;
    Sprite Orc;
    GameEntityData* Workshop;
    /// What the workshops built from now on are given.
    bool RunsStraight = false;
};

// The cycles come at 10 and 20 seconds; the second fails, and the remaining 80 seconds bring no
// more.
TEST_F(EntitiesTest, AFailedCycleSleepsUntilItIsWoken) {
    ChartMeadow();
    Worker& worker = BuildWorkshop();
    worker.Cycle = [&] { return worker.Cycles != 2; };
    Away(100);
    EXPECT_EQ(worker.Cycles, 2);
    EXPECT_EQ(worker.Returns, 1);
    EXPECT_FALSE(worker.HasState());

    worker.WakeUp();
    // The cooldown after the failed cycle ended long ago, so one second is enough for the third.
    // Only nine seconds at most have passed since then after the next wait, too few for a fourth.
    Away(1);
    EXPECT_EQ(worker.Cycles, 3) << "its cooldown ran out while it slept";
    worker.WakeUp();
    Away(8);
    EXPECT_EQ(worker.Cycles, 3) << "a wake-up does not hurry a running cycle";
}

// The well takes the workshop's field while the workshop's own cycle is still running. Both ways
// of running a cycle are tried, as each has to notice that its worker is gone before it arms the
// timer again. Otherwise 100 seconds would bring up to ten replacements.
TEST_F(EntitiesTest, ABuildingMayBuildOverItselfInItsOwnCycle) {
    ChartMeadow();
    for (const Vec2i at : {Vec2i{1, 1}, Vec2i{4, 4}}) {
        RunsStraight = at.x == 4;
        SCOPED_TRACE(RunsStraight ? "a cycle run straight" : "a cycle looked up");
        Worker& worker = *Build("Workshop", at).TryGetComponent<Worker>();
        // The reference is of no use once the well stands; the handle can still be asked and turns
        // false.
        const Handle<Worker> handle(&worker);
        int replacements = 0;
        worker.Cycle = [&, at] {
            Build("Well", at);
            ++replacements;
            return true;
        };
        Away(100);
        EXPECT_EQ(replacements, 1) << "the cycle of a building that is gone is not armed again";
        EXPECT_FALSE(handle);
        EXPECT_FALSE(At(at.x, at.y).HasComponent<Worker>());
        EXPECT_FALSE(ActiveIsland().HasBuilding(Workshop));
    }
    // The two wells; neither workshop is counted any more.
    EXPECT_EQ(ActiveIsland().BuildingCount, 2);
}

TEST_F(EntitiesTest, InTheNorthWorkStopsWithoutHeatAndGoesOnWhereItStopped) {
    ChartMeadow(8, EnumRegion::Northern);
    GameEntity& sawWorks = Build("SawWorks", {1, 1});
    Factory& factory = *sawWorks.TryGetComponent<Factory>();
    // There is no source of heat yet, so the building is frozen from the start.
    EXPECT_EQ(factory.IndicatorHandler->ShownIndicator(), EnumIndicator::Frozen);

    Build("Campfire", {2, 1});
    Away(4);
    At(2, 1).Clear();
    Away(1000);
    // Two calls switch the pause by hand on and off again. The timer must stay paused even so,
    // because the cold holds it independently.
    factory.OnPause();
    factory.OnPause();
    EXPECT_TRUE(factory.Timer.IsPaused) << "the switch cannot overrule the cold";
    EXPECT_TRUE(factory.Transporter()->Timer.IsPaused);

    Build("Campfire", {2, 1});
    // Four of the ten seconds were worked beside the first campfire. The 1000 cold seconds do not
    // count, so six seconds, or 30 ticks, remain.
    EXPECT_EQ(factory.Timer.TicksToNextExecution(), 6 * GameTimeManager::TICKS_PER_SECOND);
    EXPECT_TRUE(factory.Transporter()->Timer.IsWaitingForExecution());
}

TEST_F(EntitiesTest, TheBehavioursOfABuildingShareItsStatusIcon) {
    ChartMeadow();
    Worker& bare = BuildWorkshop();
    bare.Show(EnumIndicator::Idle, true);
    EXPECT_FALSE(bare.IsIndicated(EnumIndicator::Idle)) << "without an icon there is nothing to raise";

    SceneObject& entity = At(1, 1).Object->Object();
    // The icon comes before the two new workers and belongs to the building, so both raise and
    // lower the same indicators.
    const IndicatorHandler& icon = IndicatorHandler::Assemble(entity);
    Worker& first = entity.AddComponent<Worker>();
    Worker& second = entity.AddComponent<Worker>();
    first.Show(EnumIndicator::Idle, true);
    EXPECT_TRUE(second.IsIndicated(EnumIndicator::Idle));
    // Lowers what the other worker raised: the icon does not keep track of who raised an
    // indicator.
    second.Show(EnumIndicator::Idle, false);
    EXPECT_FALSE(icon.IsRaised(EnumIndicator::Idle));
    first.Show(EnumIndicator::Idle, true);
    EXPECT_EQ(icon.ShownIndicator(), EnumIndicator::Idle) << "each call reads the icon's word, not a copy of its own";
    second.Show(EnumIndicator::Paused, true);
    EXPECT_EQ(icon.ShownIndicator(), EnumIndicator::Paused);
    first.Show(EnumIndicator::Paused, false);
    // Paused only covered Idle, which was never lowered and so shows again.
    EXPECT_EQ(icon.ShownIndicator(), EnumIndicator::Idle);
}

TEST_F(EntitiesTest, APausedBuildingComesBackPausedWithItsGoods) {
    ChartMeadow();
    Factory& factory = *Build("SawWorks", {1, 1}).TryGetComponent<Factory>();
    factory.InternalStorage()->InputResources.Transact(EnumResource::Wood, 7);
    Away(4);
    factory.OnPause();
    // Taken as text before the restart, since the factory reference belongs to the old game.
    // Comparing the whole building covers the goods, the progress and the pause at once.
    const std::string saved = JsonOf(*At(1, 1).Object);

    Restart(1000);
    EXPECT_EQ(JsonOf(*At(1, 1).Object), saved);
    EXPECT_TRUE(At(1, 1).TryGetComponent<Transporter>()->IsPausedByHand);
}

TEST_F(EntitiesTest, LoadingReadsOlderKeysAndDropsWhatNoLongerExists) {
    ChartMeadow();
    // An unknown identifier is no error: the entry is dropped and its field stays empty.
    Load(R"({"id":"Vanished","xy":[2,2]})");
    EXPECT_TRUE(At(2, 2).IsEmpty());

    Load(R"({"prefab_identifier":"Workshop","grid_coordinate":[3,2],
             "components":{"worker":{"Timer":{"Cooldown":99,"LastExecutionTick":-20,"IsWaitingForExecution":true}}}})");
    const Worker& worker = Required(At(3, 2).TryGetComponent<Worker>(), "worker");
    // Loading does not count as construction, while building the same workshop below does.
    EXPECT_EQ(worker.Constructions, 0);
    // The last run at tick -20 plus ten seconds, or 50 ticks, gives 30. The saved 99 seconds would
    // give 475.
    EXPECT_EQ(worker.Timer.NextExecutionAtTick(), 30) << "the content's cooldown holds over the saved one";
    EXPECT_EQ(BuildWorkshop().Constructions, 1);
}

TEST_F(EntitiesTest, BuildingsFollowTheChosenLookAtOnce) {
    ChartMeadow();
    const SpriteRenderer& picture = *BuildWorkshop().BuildingRenderer;
    // Goes there and back, so the renderer of a standing building must follow the pack being
    // switched on as well as off.
    for (const bool isOrc : {false, true, false}) {
        SwitchPack(EnumAddOn::OrcReskin, isOrc);
        EXPECT_EQ(picture.Sprite, isOrc ? &Orc : &Human);
    }
}

}  // namespace
}  // namespace rz
