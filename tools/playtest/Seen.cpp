/*
 * Copies the state of the game into one lasting tree of nodes that scripts can query by path.
 * LookAround fills in the clock, tutorial, shell and camera, then lets LookAtIsland add the counts
 * of the current island, if there is one. The values are a snapshot, so they are as fresh as the
 * last call. The names given here are also listed in Script::DescribeWords and must stay in step
 * with it.
 */
#include "Seen.h"

#include "core/clock/GameTimeManager.h"
#include "core/content/GameEntityData.h"
#include "core/entities/GameEntityPrefabManager.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/resources/ResourceStorage.h"
#include "foundation/binding/LiveBindingNode.h"
#include "meta/tutorial/TutorialManager.h"
#include "military/camp/EnemyCamp.h"
#include "ui/input/InputManager.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

void LookAtIsland(LiveBindingNode& node, const Island& island) {
    node.UpdateInt(island.PopulationCount(), "People").UpdateInt(island.UnitIdleCount(), "Troops");
    // Counts the sectors still to be conquered, whether or not Camp() gives one for them. The boss
    // count below does need a camp, hence its null test.
    node.UpdateInt(static_cast<int>(std::ranges::count_if(
                       island.Sectors, [](const auto& entry) { return !entry.second->IsConquered; })),
                   "Camps");
    node.UpdateInt(static_cast<int>(std::ranges::count_if(island.Sectors,
                                                          [](const auto& entry) {
                                                              const EnemyCamp* camp = entry.second->Camp();
                                                              return !entry.second->IsConquered && camp &&
                                                                     camp->HasBoss();
                                                          })),
                   "BossCamps");
    const auto isMillSite = [](const GridField* field) {
        return field->IsUnlocked && field->IsRiverBuildSpot() && !field->HasBuilding();
    };
    node.UpdateInt(static_cast<int>(std::ranges::count_if(island.GridList, isMillSite)), "MillSites");
    // Unlike the two counts above, this one does not ask whether the sector is conquered.
    const auto isBesieged = [](const auto& entry) {
        return entry.second->Camp() && entry.second->Camp()->IsUnderSiege();
    };
    node.UpdateInt(static_cast<int>(std::ranges::count_if(island.Sectors, isBesieged)), "Battles");
    for (const GameEntityData* entity : GameEntityPrefabManager::Instance()->Entities.List)
        node.T("Count").UpdateInt(island.BuildingCounts[entity], entity->Identifier);
    for (const EnumResource good : EnumValues<EnumResource>()) {
        const ResourceStorage& storage = *GlobalResourceManager::TargetStorage(good);
        // A good that its target storage does not hold is skipped, so its node is not written in
        // this pass.
        if (storage.HasResource(good)) node.T("Stock").UpdateInt(storage.Balance(good), EnumName(good));
    }
}

}  // namespace

LiveBindingNode& LookAround() {
    // Static, so the returned reference stays valid between calls. Nothing is cleared on a new
    // call: without a current island, the island's nodes are simply not updated.
    static LiveBindingNode seen("Seen");
    const TutorialManager& tutorial = *TutorialManager::Instance();
    const InputManager& view = *InputManager::Instance();
    seen.UpdateInt(static_cast<int>(GameTimeManager::CurrentSeconds()), "Seconds")
        .UpdateString(tutorial.OpenSheetIdentifier, "Sheet")
        .UpdateString(EnumName(tutorial.CurrentStep), "Step");
    const UIManager& shell = *UIManager::Instance();
    // The identifier counts only while the dialog is open. An empty text stands for none, so a
    // script can also wait for a dialog to close.
    seen.UpdateString(shell.IsDialogOpen() ? EnumName(shell.OpenDialogIdentifier) : "", "Dialog");
    seen.UpdateString(shell.IsPromptOpen() ? EnumName(shell.OpenPromptIdentifier) : "", "Prompt");
    seen.T("Camera").UpdateVector2(view.CameraPosition()).UpdateFloat(view.CameraSize().x, "Width");
    if (const Island* island = IslandManager::CurrentIsland()) LookAtIsland(seen, *island);
    return seen;
}

}  // namespace rz
