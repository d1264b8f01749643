/*
 * Carries a palace from stage to stage. StartUpgrade opens the collection, each OnExecute takes
 * what it can of the missing goods from storage, and once DeliveredResources covers the cost,
 * BuildNextStage puts the next stage on the same field. The stage before the last differs: its
 * whole cost is paid at the start, and the next cycle only builds. While it stands in the grid,
 * the monument also blocks the fields of its footprint.
 */
#include "economy/production/Monument.h"

#include <algorithm>

#include "core/content/GameEntityData.h"
#include "core/entities/GameEntity.h"
#include "core/islands/EnumFieldFlag.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/resources/ResourceStorage.h"
#include "core/save/SavegameManager.h"
#include "economy/construction/ConstructionManager.h"
#include "economy/population/PopulationManager.h"
#include "economy/production/Deliveries.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/json/JsonCollections.h"
#include "foundation/json/JsonMembers.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/difficulty/DifficultyManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "platform/base/Geometry.h"

namespace rz {
namespace {

ResourceItem ForDifficulty(ResourceItem raw) {
    return raw * DifficultyManager::Settings()->PalaceUpgradeCostModifier;
}

/// How much of a good one cycle takes, when the island has `available` above its stockpile.
int Instalment(int missing, int available) {
    // The reserve is held back only while the stock cannot cover the rest. If the reserve were 20,
    // 50 available for 100 missing would leave 30 to take, but 100 available would leave all 100;
    // MAX_PAY_PER_CYCLE still limits both.
    const int spare = available < missing ? std::max(0, available - Monument::RESERVE_IN_STORAGE) : available;
    return std::min({Monument::MAX_PAY_PER_CYCLE, missing, spare});
}

void SetFootprintBlocked(const GridField& origin, bool blocked) {
    for (const Vec2i offset : ConstructionManager::OversizeFields) {
        GridField* cell = origin.GetNeighbour(offset);
        if (!cell) continue;
        if (blocked) {
            cell->ApplyEffect(EnumFieldFlag::BlockedByOversized);
        } else {
            cell->RemoveEffect(EnumFieldFlag::BlockedByOversized);
        }
    }
}

}  // namespace

std::vector<ResourceItem> Monument::UpgradeCost() const {
    return SelectF(RawUpgradeCost, ForDifficulty);
}

ResourceItem Monument::UpgradeRequirement() const {
    return ForDifficulty(RawUpgradeRequirement);
}

int Monument::TotalCost() const {
    return Deliveries::TotalCost(UpgradeCost());
}

int Monument::TotalDelivered() const {
    return Deliveries::TotalDelivered(RawUpgradeCost, DeliveredResources);
}

float Monument::UpgradeProgress() const {
    return Deliveries::Progress(TotalDelivered(), TotalCost());
}

int Monument::RequirementBalance() const {
    const EnumResource progress = RawUpgradeRequirement.Resource;
    return GlobalResourceManager::TargetStorage(progress, Island())->Balance(progress);
}

float Monument::UpgradeRequirementProgress() const {
    const int target = UpgradeRequirement().Amount;
    // A balance above the target still gives 1, and a balance of 0 against a target of 0 is never
    // divided.
    return RequirementBalance() >= target ? 1 : static_cast<float>(RequirementBalance()) / static_cast<float>(target);
}

float Monument::RequirementRate() const {
    return PopulationManager::Instance()->TotalPopulationPalaceGain(PalaceOf);
}

float Monument::TimeToRequirementMet() const {
    const int missing = UpgradeRequirement().Amount - RequirementBalance();
    if (missing <= 0) return 0;
    const float rate = RequirementRate();
    // 50 missing at a rate of 2 give 25. The -1 means that the present rate never gets there, and
    // callers must tell it from a time.
    return rate > 0 ? static_cast<float>(missing) / rate : -1;
}

bool Monument::IsPreFinalStage() const {
    if (IsFinalStage()) return false;
    // Looked up on the prefab, as the next stage is not built yet. If that has no Monument
    // component, the chain ends there too, and this stage counts as the last but one.
    const Monument* next = UpgradesTo->Prefab.Prototype().Find<Monument>();
    return !next || next->IsFinalStage();
}

bool Monument::CanUpgrade() const {
    // The requirement has to be met at every stage, though StartUpgrade does not deduct it. The
    // full cost must be at hand only where it is paid at once.
    if (!HasUpgrade() || !GlobalResourceManager::CanPay(UpgradeRequirement())) return false;
    return !IsPreFinalStage() || GlobalResourceManager::CanPay(UpgradeCost());
}

void Monument::StartUpgrade() {
    if (!HasUpgrade()) return;
    DeliveredResources.Clear();
    if (IsPreFinalStage()) {
        for (const ResourceItem item : UpgradeCost()) {
            GlobalResourceManager::Pay(item);
            // Booked as delivered, so that OnExecute finds nothing missing and goes straight to
            // BuildNextStage.
            DeliveredResources.Inc(item.Resource, item.Amount);
        }
        AscensionManager::Instance()->OnOpenPalace(Island()->Region());
    }
    IsUpgrading = true;
    if (!IsPaused()) Timer.Start();
}

bool Monument::OnExecute() {
    UpdateIdleIndicator();
    if (!IsUpgrading || !HasUpgrade()) return false;

    bool finished = true;
    bool deliveredAny = false;
    for (const ResourceItem raw : RawUpgradeCost) {
        const int missing = Deliveries::Missing(ForDifficulty(raw), DeliveredResources);
        if (missing == 0) continue;
        ResourceStorage& storage = *GlobalResourceManager::TargetStorage(raw.Resource, Island());
        const int instalment = Instalment(missing, storage.FreeBalance(raw.Resource));
        storage.Pay(raw.Resource, instalment);
        DeliveredResources.Inc(raw.Resource, instalment);
        deliveredAny |= instalment > 0;
        // One good that falls short keeps the next stage from being built, while goods already
        // complete are skipped in later cycles.
        finished &= instalment == missing;
    }
    if (!finished) return deliveredAny;
    BuildNextStage();
    return false;
}

void Monument::BuildNextStage() {
    // Read before Build, which may replace this monument on its field.
    const bool wasPaused = IsPausedByHand;
    Monument* next = Island()->Build(Field, UpgradesTo)->TryGetComponent<Monument>();
    if (wasPaused && next && !next->IsPausedByHand) next->OnPause();
}

void Monument::UpdateIdleIndicator() {
    Indicate(EnumIndicator::Idle, HasUpgrade() && !IsUpgrading);
}

void Monument::ReadyInGrid(GridField* field) {
    GameTimeComponent::ReadyInGrid(field);
    SetFootprintBlocked(*field, true);
    if (!SavegameManager::IsLoadingGame) TutorialManager::Instance()->PalaceStartedToBuild();
}

void Monument::RemoveFromGrid(GridField* field) {
    // Mirrors ReadyInGrid in reverse order; the effects set there must be taken back over the same
    // offsets.
    SetFootprintBlocked(*field, false);
    GameTimeComponent::RemoveFromGrid(field);
}

void Monument::SubscribeToWakeUpEvents() {
    GameTimeComponent::SubscribeToWakeUpEvents();
    // New goods in the island's storage can let a stalled delivery go on.
    Island()->Storage->OnStorageChanged.Subscribe<&Monument::WakeUp>(this);
}

void Monument::UnsubscribeFromWakeUpEvents() {
    GameTimeComponent::UnsubscribeFromWakeUpEvents();
    Island()->Storage->OnStorageChanged.Unsubscribe<&Monument::WakeUp>(this);
}

bool Monument::HasState() const {
    return GameTimeComponent::HasState() || IsUpgrading;
}

void Monument::WriteAsJson(JsonWriter& writer) const {
    GameTimeComponent::WriteAsJson(writer);
    // Deliveries matter only during an upgrade, and StartUpgrade clears them before the next one.
    if (!IsUpgrading) return;
    WritePropertyNameAndValue(writer, "IsUpgrading", true);
    WriteCountDictionary(writer, "DeliveredResources", DeliveredResources);
}

void Monument::LoadFromJson(const JsonValue& json) {
    GameTimeComponent::LoadFromJson(json);
    IsUpgrading = AsValue(json, "IsUpgrading", false);
    if (IsUpgrading) DeserializeCountDictionary(json, "DeliveredResources", DeliveredResources);
    // Worked out again here because it depends on IsUpgrading, which has just been loaded.
    UpdateIdleIndicator();
}

}  // namespace rz
