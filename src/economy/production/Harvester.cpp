#include "economy/production/Harvester.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "core/clock/Shortcuts.h"
#include "core/islands/GridField.h"
#include "core/resources/InternalStorage.h"
#include "core/resources/ResourceStorage.h"
#include "economy/production/Resource.h"
#include "economy/production/ResourceField.h"
#include "economy/walkers/HarvestTask.h"
#include "economy/walkers/InhabitantManager.h"
#include "meta/statistics/StatisticsManager.h"

namespace rz {
namespace {

/// More than any plant's health.
constexpr int HARVEST_STRENGTH = 1000;
/// From a crop's spot, at the upper edge of its cell, down to just inside the lower edge.
constexpr float CROP_STANDING_DISTANCE = 0.99f;

}  // namespace

bool Harvester::IsProductionDoubled() const {
    return Field && Field->HasEffect(DoubleProductionFlag);
}

bool Harvester::IsCycleDoubled() {
    if (!Shortcuts::Enabled) return IsProductionDoubled();
    if (!KnownDoubled) KnownDoubled = IsProductionDoubled();
    return *KnownDoubled;
}

Harvester::Target Harvester::TargetResource() {
    Target target;
    std::pair<int, int> bestRank;
    // The count of harvesters is looked up for a ripe spot only.
    const auto visitSpots = [&](ResourceField* crop, std::optional<int> harvesters) {
        for (int index = 0; index < crop->ResourceSpotCount(); ++index) {
            Resource* spot = crop->ResourceSpots[static_cast<std::size_t>(index)];
            if (spot->ResourceType != HarvestedResource) continue;
            target.AnySpotInRange = true;
            if (!spot->IsRipe) continue;
            if (!harvesters) harvesters = crop->Field->EffectorCount(EnumFieldFlag::UsedByHarvester);
            const std::pair rank{*harvesters, spot->LastDepletedTick};
            if (target.Spot && rank >= bestRank) continue;
            target = {crop, spot, index, true};
            bestRank = rank;
        }
    };
    if (!Shortcuts::Enabled) {
        for (ResourceField* crop : NearbyResourceFields()) visitSpots(crop, std::nullopt);
        return target;
    }
    const EnumResource good = HarvestedResource;
    for (const CropCounts* counts : NearbyResourceFieldsOf(good)) {
        // The counts know whether the good grows there at all. Most crops in range are growing, and one without a
        // ripe spot need not be visited further; a field that more reach than the best found so far cannot hold a
        // better spot. Where all spots grow the harvested good, the counts know the best of them too, and only the
        // spot that is taken is read.
        if (!counts->HasSpotOf(good)) continue;
        target.AnySpotInRange = true;
        if (counts->RipeSpotCount == 0) continue;
        const int harvesters = counts->Harvesters;
        if (target.Spot && harvesters > bestRank.first) continue;
        if (!counts->SpotsShareGood) {
            visitSpots(counts->Crop, harvesters);
            continue;
        }
        const std::pair rank{harvesters, counts->OldestRipeTick};
        if (target.Spot && rank >= bestRank) continue;
        target = {counts->Crop, counts->OldestRipe, 0, true};
        bestRank = rank;
    }
    if (target.Spot) target.SpotIndex = target.Spot->IndexInField();
    return target;
}

bool Harvester::OnExecute() {
    ResourceStorage& output = InternalStorage()->OutputResources;
    const bool isFull = output.IsFull(HarvestedResource);
    Indicate(EnumIndicator::StorageFull, isFull);
    if (isFull) return false;

    const Target target = TargetResource();
    int strength = HARVEST_STRENGTH;
    const bool harvested = target.Spot && target.Spot->Harvest(strength);
    Indicate(EnumIndicator::WaitingForCropGrowth, !harvested && target.AnySpotInRange);
    Indicate(EnumIndicator::ResourcesMissing, !target.AnySpotInRange);
    if (!harvested) return false;

    if (AutoSeed) target.Spot->Seed();
    const int units = IsCycleDoubled() ? 2 : 1;
    StatisticsManager::Current()->GoodsByBuildings.Inc(HarvestedResource, units);
    output.Transact(HarvestedResource, units);
    // Where the walker goes is worked out only for a walker that may be seen.
    if (InhabitantManager::Instance()->AllowNewTask()) {
        AddHarvestTask(target.Spot->Position(), target.SpotIndex, target.Owner->Field->HasTree());
    }
    return true;
}

void Harvester::AddHarvestTask(Vec2 toPosition, int spotIndex, bool isTree) {
    toPosition.y -= isTree ? STANDING_DISTANCE : CROP_STANDING_DISTANCE;
    InhabitantManager::Instance()->AddTaskIfAllowed<HarvestTask>(
        Island(), InhabitantShirtColor, Field->Coordinate, toPosition, HarvestedResource,
        ResourceToAnimation(HarvestedResource, isTree), spotIndex);
}

std::string_view Harvester::ResourceToAnimation(EnumResource resource, bool isTree) {
    if (!isTree) return resource == EnumResource::Silk ? "Interact" : "Harvest";
    const bool isFelled =
        resource == EnumResource::Wood || resource == EnumResource::Fiber || resource == EnumResource::FineWood;
    return isFelled ? "Chop" : "Interact";
}

void Harvester::ReadyInGrid(GridField* field) {
    FieldWorker::ReadyInGrid(field);
    for (GridField* reached : FieldsInRange()) reached->ApplyEffect(EnumFieldFlag::UsedByHarvester);
}

void Harvester::RemoveFromGrid(GridField* field) {
    for (GridField* reached : FieldsInRange()) reached->RemoveEffect(EnumFieldFlag::UsedByHarvester);
    FieldWorker::RemoveFromGrid(field);
}

void Harvester::SubscribeToWakeUpEvents() {
    FieldWorker::SubscribeToWakeUpEvents();
    ForgetDoubled();
    Field->OnEffectsChanged.Subscribe<&Harvester::ForgetDoubled>(this);
    for (GridField* field : FieldsInRange()) field->HearSpots(GridField::SpotEvent::Refilled, SpotListener());
    InternalStorage()->OnStorageChanged.Subscribe<&Harvester::WakeUp>(this);
}

void Harvester::UnsubscribeFromWakeUpEvents() {
    FieldWorker::UnsubscribeFromWakeUpEvents();
    ForgetDoubled();
    Field->OnEffectsChanged.Unsubscribe<&Harvester::ForgetDoubled>(this);
    for (GridField* field : FieldsInRange()) field->StopHearingSpots(GridField::SpotEvent::Refilled, SpotListener());
    InternalStorage()->OnStorageChanged.Unsubscribe<&Harvester::WakeUp>(this);
}

}  // namespace rz
