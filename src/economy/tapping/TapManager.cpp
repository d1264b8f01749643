/*
 * Turns a tap on a coordinate into damage, harvest or seeding, on the tapped field and, with the
 * splash research, on its like neighbours. TapTarget sends fields that are not gatherable to the
 * plant path, and gatherable fields and the open sea to the terrain path, where a DamagedField
 * gathers the damage. Both paths pay out through GainResource, which adds a pop-up and books the
 * goods. UpdateLiveBindings removes what has expired and publishes both lists, and a change of the
 * active island empties them.
 */
#include "economy/tapping/TapManager.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/content/EnumResearch.h"
#include "core/islands/EnumTileType.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/resources/ResourceItem.h"
#include "economy/production/Harvester.h"
#include "economy/production/Resource.h"
#include "economy/production/ResourceField.h"
#include "economy/research/ResearchManager.h"
#include "economy/walkers/HarvestTask.h"
#include "economy/walkers/InhabitantManager.h"
#include "economy/walkers/WorkSound.h"
#include "foundation/binding/LiveBindingNode.h"
#include "meta/statistics/StatisticsManager.h"
#include "world/map/MapManager.h"

namespace rz {
namespace {

constexpr std::array<Vec2i, 4> SPLASH_OFFSETS{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

/// A splash reaches only ground of the same kind. Beyond the grid all is sea.
std::pair<EnumTileType, bool> KindOfGround(const GridField* field) {
    return field ? std::pair(field->VirtualTileType(), field->IsRiver) : std::pair(EnumTileType::Water, false);
}

/// Seeds the spot with half its growth done, or ends a walker's seeding early. False if there is nothing to do.
bool HelpSeeding(Resource& spot) {
    if (!spot.InSeedingAnimation()) {
        if (!spot.IsUncultivated()) return false;
        spot.Seed(spot.Cooldown / 2);
        return true;
    }
    // A spot that is already cultivated and under harvest is left as it is.
    if (!spot.IsUncultivated() && spot.InHarvestingAnimation()) return false;
    spot.SetInSeedingAnimation(false);
    return true;
}

}  // namespace

void TapManager::OnCreate() {
    Singleton::OnCreate();
    TapDisabled.Init();
}

void TapManager::TapCoordinate(Vec2i coordinate) {
    const Island& island = *IslandManager::CurrentIsland();
    GridField* tapped = island.GetField(coordinate);
    bool hitAny = TapTarget(tapped, coordinate, /*splash=*/false);
    if (HasSplash()) {
        for (const Vec2i offset : SPLASH_OFFSETS) {
            GridField* neighbour = island.GetField(coordinate + offset);
            // A null field counts as sea, so a tap on the last water tile also splashes beyond the
            // grid, while a river tile does not match the sea.
            if (KindOfGround(neighbour) == KindOfGround(tapped))
                hitAny |= TapTarget(neighbour, coordinate + offset, true);
        }
    }
    // One tap counts once, however many of the five places it hit.
    if (hitAny) ++StatisticsManager::Current()->TotalTaps;
}

bool TapManager::TapTarget(GridField* field, Vec2i coordinate, bool splash) {
    if (field && !field->IsUnlocked) return false;
    return field && !field->IsGatherable() ? TapPlants(field) : TapTerrain(field, coordinate, splash);
}

bool TapManager::TapPlants(GridField* field) {
    ResourceItem yield;
    const bool harvested = TryHarvest(field, HarvestStrength(), yield);
    bool hit = true;
    // Without the research a tap seeds only when there was nothing ripe; with it the same tap
    // harvests and then seeds.
    if (!harvested || ResearchManager::Instance()->IsResearched(EnumResearch::TapAutoReplant)) {
        hit = TrySeed(field);
        if (hit) PlaySeed(field->Position());
    }
    // A spot that still stands reports its resource with an amount of 0, so it pays nothing yet.
    if (yield.Resource != EnumResource::None && yield.Amount >= 1) {
        GainResource(field->Coordinate, yield.Resource, yield.Amount);
        StatisticsManager::Current()->GoodsByTaps.Inc(yield.Resource, yield.Amount);
    }
    return hit;
}

bool TapManager::TapTerrain(GridField* field, Vec2i coordinate, bool splash) {
    if (!IsFieldHarvestable(field)) return false;
    // A coordinate has at most one entry. An entry that is found again keeps the splash flag it
    // started with, even if this tap is a direct one.
    const auto known = std::ranges::find(DamagedFields, coordinate, &DamagedField::Coordinate);
    DamagedField& damaged =
        known != DamagedFields.end() ? *known : DamagedFields.emplace_back(coordinate, field, splash);
    // The reference holds only while DamagedFields does not grow or shrink; the gains that Damage
    // shows go to ResourceGains instead.
    damaged.Damage(HarvestStrength());

    const Vec2 position = MapManager::Instance()->CoordinateToWorld(coordinate);
    if (!field || field->IsOcean() || field->IsRiver) {
        PlayWater(position);
    } else {
        PlayStone(position);
    }
    return true;
}

bool TapManager::TryHarvest(GridField* field, int strength, ResourceItem& resourceYield) {
    Resource* foremost = nullptr;
    for (const ResourceField* crop : field->GetComponents<ResourceField>()) {
        for (Resource* spot : crop->ResourceSpots) {
            // The lowest y is foremost, and of equal ones the first found wins.
            if (spot->IsRipe && (!foremost || spot->Position().y < foremost->Position().y)) foremost = spot;
        }
    }
    resourceYield = {};
    if (!foremost) return false;

    const std::string_view animation = Harvester::ResourceToAnimation(foremost->ResourceType, field->HasTree());
    InhabitantManager::PlaySound(foremost->Position(), HarvestTask::HarvestAnimationToSound(animation));
    const bool usedUp = foremost->Harvest(strength);
    resourceYield = {foremost->ResourceType, usedUp ? 1 : 0};
    if (!usedUp && animation == "Chop") foremost->Animate("Harvested");
    return true;
}

bool TapManager::TrySeed(GridField* field) {
    bool helpedAny = false;
    for (const ResourceField* crop : field->GetComponents<ResourceField>()) {
        for (Resource* spot : crop->ResourceSpots) {
            if (!HelpSeeding(*spot)) continue;
            InhabitantManager::Instance()->PlaySeedSound(spot->Position());
            helpedAny = true;
            // Ends the search in this crop only, so a field with several crops can have one spot
            // helped in each.
            break;
        }
    }
    return helpedAny;
}

void TapManager::GainResource(Vec2i coordinate, EnumResource resource, int amount, bool transact) {
    ShowGain(coordinate, AnyItem(resource, amount));
    if (transact) GlobalResourceManager::Transact(resource, amount);
}

void TapManager::ShowGain(Vec2i coordinate, const AnyItem& item) {
    ResourceGains.emplace_back(coordinate, item);
}

void TapManager::PlaySeed(Vec2 position) const {
    PlayWorkSound(SeedSound, position);
}

void TapManager::PlayStone(Vec2 position) const {
    PlayWorkSound(StoneSound, position);
}

void TapManager::PlayWater(Vec2 position) const {
    PlayWorkSound(WaterSound, position);
}

void TapManager::OnNewGame() {
    TapDisabled.SetValue(false);
}

// The entries hold coordinates, and DamagedFields also field pointers, of the island being left.
// The lookup by coordinate would mistake them for places on the new one.
void TapManager::OnChangeActiveIsland(Island* /*formerIsland*/, Island* /*newIsland*/) {
    DamagedFields.clear();
    ResourceGains.clear();
}

// Pop-ups are added in order of spawn time, so once the newest has expired all have, and the list
// empties in one go.
void TapManager::UpdateLiveBindings(LiveBindingNode& node) {
    std::erase_if(DamagedFields, [](const DamagedField& damaged) { return damaged.Expired(); });
    // Only from the back: taking an older pop-up out would shift the newer ones onto controls that have played.
    while (!ResourceGains.empty() && ResourceGains.back().Expired()) ResourceGains.pop_back();
    node.UpdateList(DamagedFields, "ProgressBars").UpdateList(ResourceGains, "ResourceGains");
}

}  // namespace rz
