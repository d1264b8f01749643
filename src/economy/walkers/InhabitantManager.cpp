/*
 * Drives the walkers from the frame loop: houses are paired for strolls at intervals, then the
 * queued tasks are stepped, lent a figure when due on the current island, and dropped once over.
 * Tasks sit in one list per island, while the figures come from a single pool shared by all
 * islands. PoolIndex leads from a figure back to its pool entry, so the pool must outlive the
 * loans.
 */
#include "economy/walkers/InhabitantManager.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/clock/GameTimeManager.h"
#include "core/content/PopulationTierData.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "economy/population/House.h"
#include "economy/population/Population.h"
#include "economy/walkers/Inhabitant.h"
#include "economy/walkers/RoamingTask.h"
#include "economy/walkers/WorkSound.h"
#include "foundation/collections/ListEdits.h"
#include "foundation/collections/RandomChoice.h"
#include "foundation/math/Vectors.h"
#include "platform/system/RandomGenerator.h"

namespace rz {
namespace {

constexpr float WORK_VOLUME = 0.9f;
/// In cells.
constexpr int LONGEST_STROLL = 9;
constexpr float STROLL_CHANCE = 0.5f;

}  // namespace

void InhabitantManager::OnCreate() {
    Singleton::OnCreate();
    ShowInhabitants.Init();
}

void InhabitantManager::OnFrame() {
    if (GameTimeManager::IsOffline) return;
    ProcessPopulation();
    ProcessTasks();
}

bool InhabitantManager::AllowNewTask() const {
    if (!ShowInhabitants.Value()) return false;
    // During offline catch-up a task is allowed only in the last 120 seconds; one made earlier
    // could pass MaxTaskTime before play resumes.
    return !GameTimeManager::IsOffline || GameTimeManager::Instance()->RemainingOfflineSeconds() <= MaxTaskTime;
}

void InhabitantManager::AddTask(std::unique_ptr<InhabitantTask> task) {
    TaskList& tasks = Tasks.GetOrAdd(task->Island);
    tasks.push_back(std::move(task));
}

void InhabitantManager::ProcessPopulation() {
    const double now = GameTimeManager::CurrentSeconds();
    if (!AllowNewTask() || now - LastPopulationSpawn <= RoamingSpawnInterval) return;
    LastPopulationSpawn = now;
    for (Island* island : IslandManager::Instance()->Islands) SpawnStrolls(island);
}

void InhabitantManager::SpawnStrolls(Island* island) {
    // A copy, so that shuffling leaves the island's own list in its order.
    std::vector<House*> houses = island->Population->Houses;
    Shuffle(houses);
    // Neighbours in the shuffled list form pairs, so a house takes part at most once per round.
    // With five houses the fifth is left out, and i + 1 keeps an empty list from wrapping below
    // zero.
    for (std::size_t i = 0; i + 1 < houses.size(); i += 2) {
        const Vec2i home = houses[i]->Field->Coordinate;
        const Vec2i host = houses[i + 1]->Field->Coordinate;
        if (RandomGenerator::Value() < STROLL_CHANCE || DistanceManhattan(home, host) > LONGEST_STROLL) continue;
        AddTask(std::make_unique<RoamingTask>(island, houses[i]->Data->InhabitantShirtColor, home, host));
    }
}

void InhabitantManager::ProcessTasks() {
    for (auto& [island, tasks] : Tasks) {
        for (auto task = tasks.rbegin(); task != tasks.rend(); ++task) {
            if (Step(**task)) continue;
            ReleaseInhabitat(**task);
            // Only emptied here and erased after the loop, so the reverse iterators stay valid.
            task->reset();
        }
        std::erase(tasks, nullptr);
    }
}

bool InhabitantManager::Step(InhabitantTask& task) {
    task.UpdateTimePassed();
    // The age limit applies only before Init. A task that has been initialized waits on a hidden
    // island however long it takes, and is checked for its end when that island is current again.
    if (!ShowInhabitants.Value() || (!task.Initialized && task.TimePassed >= MaxTaskTime)) return false;
    if (task.Island != IslandManager::CurrentIsland() || !task.HasStarted()) return true;
    if (!task.Initialized) {
        // Finding its way may put a task off or move it ahead, so it is looked at afresh.
        task.Init();
        task.UpdateTimePassed();
        if (!task.HasStarted()) return true;
    }
    // Tested before a figure is assigned, so a task that ran out while out of sight does not
    // borrow one.
    if (task.IsFinished()) return false;
    if (!task.Inhabitant) AssignInhabitat(task);
    task.Update();
    return true;
}

Inhabitant* InhabitantManager::ReserveFreeInhabitant() {
    const auto idle = std::ranges::find(InhabitantPool, false, &PoolEntry::InUse);
    if (idle != InhabitantPool.end()) {
        idle->InUse = true;
        idle->Walker->Object().SetActive(true);
        return idle->Walker;
    }
    Inhabitant& walker = InabitantPrefab.Instantiate(Object()).Require<Inhabitant>();
    // The size before the push is the index of the new entry. It stays valid because entries are
    // removed only when Reset empties the whole pool.
    walker.PoolIndex = static_cast<int>(InhabitantPool.size());
    InhabitantPool.push_back({true, &walker});
    return &walker;
}

void InhabitantManager::AssignInhabitat(InhabitantTask& task) {
    task.Inhabitant = ReserveFreeInhabitant();
    // A pooled figure may have served another task, so icon and shirt are set anew on each loan.
    task.Inhabitant->ShowIcon(nullptr);
    task.Inhabitant->SetShirtColor(task.ShirtColor);
}

void InhabitantManager::ReleaseInhabitat(InhabitantTask& task) {
    task.Release();
    ReturnToPool(task);
}

void InhabitantManager::ReturnToPool(InhabitantTask& task) {
    // Clearing the pointer makes a second return harmless, and a task that never had a figure ends
    // here too.
    Inhabitant* walker = std::exchange(task.Inhabitant, nullptr);
    if (!walker) return;
    InhabitantPool[static_cast<std::size_t>(walker->PoolIndex)].InUse = false;
    walker->Object().SetActive(false);
    walker->Reset();
}

void InhabitantManager::Reset() {
    for (const auto& [island, tasks] : Tasks) {
        // Must come before the pool is emptied, since returning a figure indexes into it.
        for (const auto& task : tasks) ReleaseInhabitat(*task);
    }
    Tasks.Clear();
    while (!InhabitantPool.empty()) PopLast(InhabitantPool).Walker->Object().Destroy();
    // The next game's clock starts again at 0.
    LastPopulationSpawn = 0;
}

void InhabitantManager::OnChangeActiveIsland(Island* formerIsland, Island* /*newIsland*/) {
    if (const TaskList* tasks = Tasks.Find(formerIsland)) {
        // The tasks stay queued and lose only their figure; Step lends a new one when the island
        // is current again.
        for (const auto& task : *tasks) ReleaseInhabitat(*task);
    }
}

void InhabitantManager::OnPostDeleteIsland(Island* island) {
    if (const TaskList* tasks = Tasks.Find(island)) {
        // Release is skipped here because tasks such as PlantTask look up their spot through the
        // island, which is being removed.
        for (const auto& task : *tasks) ReturnToPool(*task);
    }
    Tasks.Remove(island);
}

void InhabitantManager::PlaySound(Vec2 position, const SoundClip* clip) {
    PlayWorkSound(clip, position, WORK_VOLUME);
}

}  // namespace rz
