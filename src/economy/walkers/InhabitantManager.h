#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "economy/walkers/InhabitantTask.h"
#include "foundation/Singleton.h"
#include "foundation/collections/Dictionary.h"
#include "foundation/options/SettingsBoolOption.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Template.h"

namespace rz {

class Inhabitant;
class Island;
class SoundClip;

/// Runs the walkers. Every island keeps its tasks, but only those of the active island get a figure.
class InhabitantManager final : public Singleton<InhabitantManager> {
public:
    using TaskList = std::vector<std::unique_ptr<InhabitantTask>>;

    /// Seconds of walking per world unit.
    static constexpr float TimePerEdge = 6.0f;
    /// A task that nobody came to see within this many seconds is dropped.
    static constexpr float MaxTaskTime = 120.0f;
    static constexpr int RoamingSpawnInterval = 30;

    /// An object with an `Inhabitant`.
    Template InabitantPrefab;
    const SoundClip* SeedSound = nullptr;
    const SoundClip* PlantSound = nullptr;
    const SoundClip* ChopSound = nullptr;
    const SoundClip* ScytheSound = nullptr;
    const SoundClip* PluckSound = nullptr;
    const SoundClip* MineSound = nullptr;

    Dictionary<Island*, TaskList> Tasks;
    SettingsBoolOption ShowInhabitants{"ShowInhabitants", true};

    /// Whether a task made now has a chance of being seen. Ask before making one.
    bool AllowNewTask() const;
    void AddTask(std::unique_ptr<InhabitantTask> task);
    /// Makes a task and queues it, but only when `AllowNewTask` says it may be seen. Returns whether it was queued.
    template <typename TaskType, typename... Args>
    bool AddTaskIfAllowed(Args&&... args) {
        if (!AllowNewTask()) return false;
        AddTask(std::make_unique<TaskType>(std::forward<Args>(args)...));
        return true;
    }
    /// Sends residents to visit each other.
    void ProcessPopulation();
    void ProcessTasks();

    void Reset();
    void OnChangeActiveIsland(Island* formerIsland, Island* newIsland);
    void OnPostDeleteIsland(Island* island);

    static void PlaySound(Vec2 position, const SoundClip* clip);
    void PlayPlantSound(Vec2 position) const { PlaySound(position, PlantSound); }
    void PlaySeedSound(Vec2 position) const { PlaySound(position, SeedSound); }
    void PlayChopSound(Vec2 position) const { PlaySound(position, ChopSound); }
    void PlayScytheSound(Vec2 position) const { PlaySound(position, ScytheSound); }

    Inhabitant* ReserveFreeInhabitant();
    void AssignInhabitat(InhabitantTask& task);
    void ReleaseInhabitat(InhabitantTask& task);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct PoolEntry {
        bool InUse;
        Inhabitant* Walker;
    };

    void SpawnStrolls(Island* island);
    /// False once the task is over.
    bool Step(InhabitantTask& task);
    void ReturnToPool(InhabitantTask& task);

    double LastPopulationSpawn = 0;
    std::vector<PoolEntry> InhabitantPool;
};

}  // namespace rz
