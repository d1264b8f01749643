/*
 * Works the construction dialog through clicks and taps, and reads ConstructionManager to decide
 * what to press next. Build begins with Choose, which opens the dialog and gets a placement under
 * way, then taps the sites and confirms. A click that finds no usable control throws, so an errand
 * stops at the step that failed.
 */
#include "Errands.h"

#include "Player.h"
#include "Sites.h"
#include "core/content/GameEntityData.h"
#include "core/entities/GameEntityPrefabManager.h"
#include "core/islands/GridField.h"
#include "core/islands/IslandManager.h"
#include "economy/construction/ConstructionManager.h"
#include "foundation/collections/ListQueries.h"

namespace rz::Errands {
namespace {

/// Opens the tab that lists the entity and returns its place there.
int TurnToTabOf(const GameEntityData& entity) {
    ConstructionManager& construction = *ConstructionManager::Instance();
    const EnumRegion region = IslandManager::CurrentRegion();
    const std::vector<EnumPopulation> tabs = construction.ConstructionTabs(region);
    for (const EnumPopulation tab : tabs) {
        // The entity is looked up by its address; a negative place means that this tab doesn't
        // list it.
        const int place = IndexOf(construction.GetBuildingsOfPopulation(region, tab), &entity);
        if (place < 0) continue;
        if (construction.SelectedTab != tab)
            Player::Click(fmt::format("Construction/Tabs/{}/OnSelect", IndexOf(tabs, tab)));
        return place;
    }
    throw Error("{} is not offered here", entity.Identifier);
}

}  // namespace

void Choose(std::string_view identifier) {
    const GameEntityData* entity = GameEntityPrefabManager::Instance()->GetGameEntityData(identifier);
    if (!entity) throw Error("there is no entity {}", identifier);
    Player::Click("Dialogs/OpenConstructionDialog");
    Player::Click(fmt::format("Construction/Buildings/{}/OnClick", TurnToTabOf(*entity)));
    // Clicking the building may already have begun the placement, and then there is nothing left
    // to begin.
    if (!ConstructionManager::Instance()->IsConstructing) Player::Click("Construction/OnBeginConstruction");
}

void TapSite(const GridField* anchor) {
    Player::Tap(Player::BringIntoView(Sites::BestForPlacement(anchor).Coordinate));
}

void Build(std::string_view entity, int count, const GridField* anchor) {
    Choose(entity);
    // A placement starts on the field that was tapped last, which is seldom the one we want.
    if (const GridField* preselected = ConstructionManager::Instance()->SelectedField())
        Player::Tap(Player::BringIntoView(preselected->Coordinate));
    // The best site is asked for anew before each tap, so it may change from one to the next.
    for (int placed = 0; placed < count; ++placed) TapSite(anchor);
    Player::Click("Construction/OnExecuteBuild");
    // A placement that is still open after confirming is cancelled rather than left to the next
    // errand.
    if (ConstructionManager::Instance()->IsConstructing) Player::Click("Construction/OnCancelBuild");
}

}  // namespace rz::Errands
