/*
 * Carries out what the modes have selected. ExecuteBuild, ExecuteDestruction and ExecuteMoving
 * check the mode, hand the fields to Build, Destruct or Move, and end the mode only if something
 * was done; otherwise the selection stays for another try. A successful action closes with its
 * sound and one OnPlayerAction call.
 */
#include "economy/construction/ConstructionManager.h"

#include "core/content/GameEntityData.h"
#include "core/entities/GameEntity.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/save/GameManager.h"
#include "foundation/Rational.h"
#include "meta/achievements/EnumAchievement.h"
#include "meta/achievements/SteamAchievementsManager.h"
#include "meta/difficulty/DifficultyManager.h"
#include "meta/difficulty/DifficultySettings.h"
#include "meta/statistics/StatisticsManager.h"
#include "ui/sound/SoundManager.h"

namespace rz {
namespace {

constexpr float SAVE_DELAY = 0.5f;
/// A building's thud comes when it lands, at this point of its animation.
constexpr float LANDING_DELAY = 0.25f;
/// Demolishing more than this many buildings at once is an achievement.
constexpr int MASS_DEMOLITION = 100;

void Demolish(GridField& field) {
    // The refund and the statistic both read what stands on the field, so they come before Clear.
    ConstructionManager::RefundField(&field);
    if (field.HasBuilding()) ++StatisticsManager::Current()->DemolishedBuildings;
    field.Clear();
}

}  // namespace

void ConstructionManager::ExecuteBuild() {
    const GameEntityData* entity = SelectedBuildingToBuild;
    // IsConstructing is tested first because the entity is null outside the mode.
    if (!IsConstructing || !entity->FertilityAvailable() || !entity->IsUnlocked() || !IsSelectionWithinLimits()) return;
    const FieldList built = Build(SelectedFields, entity, /*playSoundAndSave=*/false);
    if (built.empty()) return;

    // The extra crops are paid for one by one in Build, out of what the placement left over. Both
    // follow-up steps stay silent, so that ConfirmPlacement gives one sound and one action for
    // everything.
    if (SowInRange()) {
        Build(ComputeSowFieldsInRange(built, BuildingSowRange(entity)), entity->RelatedCrop,
              /*playSoundAndSave=*/false);
    }
    if (DemolishInRange()) {
        Destruct(ComputeDemolishFieldsInRange(built, BuildingDemolishRange(entity)), /*playSoundAndSave=*/false);
    }
    // Clears SelectedBuildingToBuild, which the range computations above default to, so it has to
    // follow them; the local `entity` remains for the confirmation.
    EndConstruction();
    ConfirmPlacement(*entity);
}

ConstructionManager::FieldList ConstructionManager::Build(const FieldList& fields, const GameEntityData* entity,
                                                          bool playSoundAndSave) {
    FieldList built;
    for (GridField* field : fields) {
        // Validity is checked before TryPay, so a refused field costs nothing. A field that cannot
        // be paid for is skipped and the loop goes on.
        if (!IsValidConstructionTarget(field, entity) || !GlobalResourceManager::TryPay(entity->Cost())) continue;
        if (entity->IsOversized) {
            for (const Vec2i offset : OversizeFields) Demolish(*field->GetNeighbour(offset));
        }
        RefundField(field);
        field->Island->Build(field, entity)->PlayBuildAnimation();
        built.push_back(field);
    }
    if (playSoundAndSave && !built.empty()) ConfirmPlacement(*entity);
    return built;
}

void ConstructionManager::ConfirmPlacement(const GameEntityData& entity) const {
    PlayBuildSound(entity.IsBuilding() ? LANDING_DELAY : 0);
    GameManager::OnPlayerAction(SAVE_DELAY);
}

void ConstructionManager::ExecuteDestruction() {
    if (IsDestructing && Destruct(SelectedFields)) EndDestruction();
}

bool ConstructionManager::Destruct(const FieldList& fields, bool playSoundAndSave) {
    int buildings = 0;
    bool clearedAny = false;
    for (GridField* field : fields) {
        if (field->HasBuilding()) ++buildings;
        // The compound assignment calls DestructField for each field; a short-circuiting "or"
        // would stop clearing after the first success.
        clearedAny |= DestructField(field);
    }
    if (buildings > MASS_DEMOLITION)
        SteamAchievementsManager::AwardAchievement(EnumAchievement::construction_destruct_100);
    if (clearedAny && playSoundAndSave) {
        PlayDestroySound();
        GameManager::OnPlayerAction(SAVE_DELAY);
    }
    return clearedAny;
}

bool ConstructionManager::DestructField(GridField* targetField) {
    if (!IsValidDestructionTarget(targetField)) return false;
    Demolish(*targetField);
    return true;
}

void ConstructionManager::RefundField(GridField* field) {
    const DifficultySettings& difficulty = *DifficultyManager::Settings();
    if (!field || field->IsEmpty() || !difficulty.HasBuildingRefund) return;
    // Each resource is rounded by itself: at a rate of 1/4, a cost of 40 coins and 8 of another
    // resource pays back 10 and 2.
    for (const ResourceItem item : field->Object->Data->Cost()) {
        GlobalResourceManager::Transact(item.Resource, (item.Amount * difficulty.BuildingRefundRate).Round(),
                                        field->Island);
    }
}

// Only the coin part of the cost counts: a building that costs 200 coins moves for 50 at a share
// of 1/4. Without a coin cost, or without a building, the result is an empty item.
ResourceItem ConstructionManager::MoveCost() const {
    const Rational share = DifficultyManager::Settings()->MoveBuildingsCost;
    if (!MovedBuilding() || share <= 0) return {};
    for (const ResourceItem item : MovedBuilding()->Cost()) {
        if (item.Resource == EnumResource::Coin) return item * share;
    }
    return {};
}

bool ConstructionManager::CanPayMove() const {
    const ResourceItem cost = MoveCost();
    return cost.Amount <= 0 || GlobalResourceManager::CanPay(cost);
}

void ConstructionManager::ExecuteMoving() {
    // Read before Move, which takes the building off the first field, and paid only once Move has
    // succeeded, so a refused move is free.
    const ResourceItem cost = MoveCost();
    if (!IsMoving || !CanPayMove() || !Move(SelectedFields)) return;
    if (cost.Amount > 0) GlobalResourceManager::Pay(cost);
    ++StatisticsManager::Current()->RelocatedBuildings;
    EndMoving();
}

bool ConstructionManager::Move(const FieldList& fields) {
    if (fields.size() != 2) return false;
    GridField* from = fields.front();
    GridField* target = fields.back();
    if (from == target || from->IsEmpty() || !IsValidMoveTarget(target, from->Object->Data)) return false;

    // The sound and the refund depend on the old content of the target, so both come before
    // PlaceFrom replaces it.
    if (!target->IsEmpty()) PlayDestroySound();
    RefundField(target);
    target->PlaceFrom(from);
    PlayBuildSound();
    GameManager::OnPlayerAction(SAVE_DELAY);
    return true;
}

void ConstructionManager::PlayBuildSound(float delay) const {
    SoundManager::Instance()->PlayClipAtPoint(BuildSound, {.Delay = delay});
}

void ConstructionManager::PlayDestroySound() const {
    SoundManager::Instance()->PlayClipAtPoint(DestroySound);
}

}  // namespace rz
