#pragma once

#include "core/clock/GameTimeManager.h"
#include "core/save/SavegameManager.h"
#include "foundation/json/JsonExtensions.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/scene/Scene.h"
#include "support/EngineTest.h"

namespace rz {

/// A running clock without a game on it, so that a test's own events are the only ones.
class BareClock : public EngineTest {
protected:
    BareClock() {
        SceneObject& managers = Scene::Root().AddChild("Managers");
        managers.AddComponent<StatisticsManager>();
        managers.AddComponent<GameTimeManager>().GoOnline();
    }

    static GameTimeManager& Clock() { return *GameTimeManager::Instance(); }

    /// Replays up to the tick.
    static void AdvanceTo(int tick) {
        Clock().GoOffline();
        Time::Pass(static_cast<double>(tick - GameTimeManager::CurrentTick) / GameTimeManager::TICKS_PER_SECOND);
        Clock().GoOnline();
    }

private:
    ScopedValue<bool> Running{SavegameManager::IsSaveFileValid, true};
};

template <class T>
std::string JsonOf(const T& object) {
    JsonWriter writer;
    WriteObject(writer, object);
    return writer.Finish();
}

}  // namespace rz
