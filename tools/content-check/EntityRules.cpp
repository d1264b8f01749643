/*
 * Holds each entity record against the rules that its components and fields must meet together,
 * and reports what fails under the entity's Identifier. CheckEntities hands one Verdict through a
 * row of independent checks, so their order only sets the order of the problems. Checks about one
 * kind of building return early when its component is absent. What a building takes, emits and
 * harvests comes from Work::Of, so the rules need not know which component causes it.
 */
#include "content-check/Rules.h"
#include "content-check/Work.h"
#include "core/islands/EnumDeposit.h"
#include "core/resources/InternalStorage.h"
#include "core/resources/IslandStorageAccess.h"
#include "core/resources/StorageExtension.h"
#include "economy/production/EffectEmitter.h"
#include "economy/production/EffectEmitterWithCost.h"
#include "economy/production/Gatherer.h"
#include "economy/production/Harvester.h"
#include "economy/production/Monument.h"
#include "economy/production/Portal.h"
#include "economy/production/Resource.h"
#include "economy/production/ResourceField.h"
#include "economy/production/Shipyard.h"
#include "economy/production/Transporter.h"
#include "military/garrison/Barrack.h"

namespace rz {
namespace {

// The rows of the selection panel.
constexpr std::size_t INPUT_ROWS = 3;
// Also the limit for emitted effects in CheckWork.
constexpr std::size_t OUTPUT_ROWS = 2;
/// A harvester's one blow must use a spot up.
constexpr int HARVESTER_STRENGTH = 1000;

void CheckRecord(const Catalog& catalog, const GameEntityData& entity, const Verdict& verdict) {
    // Tier gives null for None and Infinite, so neither passes as an UnlockTier.
    verdict.Unless(catalog.Tier(entity.UnlockTier), "it has no UnlockTier");
    verdict.CheckCost(entity.RawCost);
    // 0 stands for no limit and needs no group. A limit of 1 passes with a LimitGroup and fails
    // without one; a limit of 2 fails even with a group.
    for (const int limit : {entity.LimitPerIsland, entity.LimitPerRegion}) {
        verdict.Unless(limit == 0 || !entity.LimitGroup.empty(), "a limit needs a LimitGroup");
        verdict.Unless(limit == 0 || limit == 1, "the menu can only show a limit of 1");
    }
    if (entity.IsKontor || entity.IsCargoKontor) {
        verdict.Unless(ComponentOf<IslandStorageAccess>(entity), "a post needs IslandStorageAccess");
    }
    // What works a deposit stands on it or next to it by the deposit's kind; a workshop may merely ask for one.
    const auto* gatherer = ComponentOf<Gatherer>(entity);
    if (gatherer && gatherer->GatherDepositType != EnumDeposit::None) {
        // Judged by NeededDeposit, which CheckWork requires to equal the gatherer's
        // GatherDepositType. The two rules below together demand that IsBuiltOnDeposit equals
        // standsOnIt; they are split so that each direction has its own message.
        const bool standsOnIt = EnumDepositMethods::IsBuildOnDeposit(entity.NeededDeposit);
        verdict.Unless(!entity.IsBuiltOnDeposit || standsOnIt, "a {} deposit is worked from a field nearby",
                       EnumName(entity.NeededDeposit));
        verdict.Unless(entity.IsBuiltOnDeposit || !standsOnIt, "it must stand on its {} deposit",
                       EnumName(entity.NeededDeposit));
    }
    const GameEntityData* level = NextLevelOf(entity);
    // Looking one level ahead is enough, because later levels are compared when their own records
    // have their turn.
    verdict.Unless(!level || level->LimitGroup == entity.LimitGroup, "its upgrade leaves its LimitGroup");
    // A chain without a circle runs out within as many steps as there are entities. With three
    // entities and A to B to C, level starts at B, becomes C and then null. With A to B to A it is
    // still set after three steps, which the next line reports. The bound on step is what ends the
    // loop in that case. An entity that merely leads into a circle is reported too.
    for (std::size_t step = 0; level && step < catalog.Entities.size(); ++step) level = NextLevelOf(*level);
    verdict.Unless(!level, "its upgrades run in a circle");
}

void CheckTiming(const GameEntityData& entity, const Verdict& verdict) {
    const auto checkRange = [&](int range) {
        verdict.Unless(range >= 0 && range <= RangedComponent::MAX_RANGE, "a Range of {} is out of bounds", range);
    };
    const SceneObject& prototype = entity.Prefab.Prototype();
    for (const auto* timed : prototype.FindAll<GameTimeComponent>()) {
        verdict.Unless(timed->Cooldown >= 1, "a Cooldown is at least 1");
    }
    for (const auto* ranged : prototype.FindAll<RangedComponent>()) checkRange(ranged->Range);
    // The emitter's Range is held to the same bounds, from 0 up to and including MAX_RANGE.
    if (const auto* emitter = ComponentOf<EffectEmitter>(entity)) checkRange(emitter->Range);
}

void CheckStorage(const GameEntityData& entity, const Verdict& verdict) {
    // Stands before the early return below, so that an extension without an InternalStorage is
    // checked as well.
    if (const auto* extension = ComponentOf<StorageExtension>(entity)) {
        verdict.Unless(!extension->GlobalStorage, "the global storage cannot be extended");
    }
    const auto* storage = ComponentOf<InternalStorage>(entity);
    if (!storage) return;
    verdict.Unless(storage->InputResourceList.size() <= INPUT_ROWS && storage->OutputResourceList.size() <= OUTPUT_ROWS,
                   "the panel shows {} inputs and {} outputs at most", INPUT_ROWS, OUTPUT_ROWS);
    // Only inputs call for a Transporter; a building with nothing but outputs passes without one.
    verdict.Unless(storage->InputResourceList.empty() || ComponentOf<Transporter>(entity),
                   "no Transporter fetches its inputs");
    for (const auto* side : {&storage->InputResourceList, &storage->OutputResourceList}) {
        for (const StorageSlotTemplate& slot : *side) {
            verdict.Unless(IsIslandGood(slot.Type) && slot.Cap > 0, "it cannot store {}", EnumName(slot.Type));
        }
    }
    // A slot must hold at least one whole cycle: if a cycle takes 4 and the Cap is 3, the rule
    // fails, while a Cap of 4 passes. A good without an input slot is passed over here.
    for (const ResourceItem item : Work::Of(entity).Takes) {
        const auto slot = std::ranges::find(storage->InputResourceList, item.Resource, &StorageSlotTemplate::Type);
        verdict.Unless(slot == storage->InputResourceList.end() || slot->Cap >= item.Amount,
                       "one cycle's {} does not fit its slot", EnumName(item.Resource));
    }
}

void CheckWork(const GameEntityData& entity, const Verdict& verdict) {
    const Work work = Work::Of(entity);
    for (const ResourceItem item : work.Takes) {
        verdict.Unless(IsIslandGood(item.Resource) && item.Amount > 0, "it cannot consume {}", EnumName(item.Resource));
    }
    verdict.Unless(work.Emits.size() <= OUTPUT_ROWS, "the panel shows {} effects at most", OUTPUT_ROWS);
    // Fails only if the building emits Heated and its Work still says that it needs heat; either
    // one alone is fine.
    verdict.Unless(!Contains(work.Emits, EnumFieldFlag::Heated) || !work.NeedsHeat,
                   "a source of heat must be IsSelfHeated");
    if (const auto* emitter = ComponentOf<EffectEmitterWithCost>(entity)) {
        verdict.Unless(!emitter->Consumes.empty(), "an emitter with a cost consumes something");
    }
    // A GatherDepositType of None ties the gatherer to no deposit, so its NeededDeposit may then
    // be anything. Any other value must match NeededDeposit, on which CheckRecord relies.
    if (const auto* gatherer = ComponentOf<Gatherer>(entity)) {
        verdict.Unless(IsIslandGood(gatherer->GatheredResource), "a gatherer yields an island good");
        verdict.Unless(gatherer->VirtualGatherCap >= 1, "a VirtualGatherCap is at least 1");
        verdict.Unless(
            gatherer->GatherDepositType == EnumDeposit::None || gatherer->GatherDepositType == entity.NeededDeposit,
            "it works another deposit than its NeededDeposit");
    }
    if (const auto* harvester = ComponentOf<Harvester>(entity)) {
        verdict.Unless(IsIslandGood(harvester->HarvestedResource), "a harvester yields an island good");
    }
    // The crop must carry a ResourceField whose good is the one harvested here, so a RelatedCrop
    // without that component fails as well. The fertilities must be equal, not merely both set: a
    // building that needs None fails beside a crop that needs one.
    if (entity.RelatedCrop) {
        const auto* crop = ComponentOf<ResourceField>(*entity.RelatedCrop);
        verdict.Unless(crop && crop->ResourceType == work.Harvests, "it does not harvest its RelatedCrop");
        verdict.Unless(entity.RelatedCrop->NeededFertility == entity.NeededFertility,
                       "sowing would get round the fertility of its RelatedCrop");
    }
}

void CheckCrop(const GameEntityData& entity, const Verdict& verdict) {
    const auto* field = ComponentOf<ResourceField>(entity);
    // Works in both directions: a building with a ResourceField fails, and so does anything else
    // without one.
    verdict.Unless(entity.IsBuilding() == !field, "crops and trees have a ResourceField, and nothing else has");
    if (!field) return;
    // The spot is a prefab of its own, so its Resource is read from that prototype and not from
    // the entity's. Its Cooldown is therefore checked here and not left to CheckTiming.
    const Resource& spot = field->ResourcePrefab.Prototype().Require<Resource>();
    verdict.Unless(spot.Cooldown >= 1, "a Cooldown is at least 1");
    verdict.Unless(spot.MaxHealth >= 1 && spot.MaxHealth <= HARVESTER_STRENGTH, "MaxHealth is 1 to {}",
                   HARVESTER_STRENGTH);
    // Equal counts pass and give a fixed number of spots.
    verdict.Unless(field->MinResourceSpotCount <= field->MaxResourceSpotCount, "its spot counts are reversed");
}

void CheckPalace(const GameEntityData& entity, const Verdict& verdict) {
    const auto* palace = ComponentOf<Monument>(entity);
    verdict.Unless(entity.IsOversized == (palace != nullptr), "palaces are IsOversized, and nothing else is");
    // The last stage has no UpgradesTo and stops here, so the rules on requirement and cost bind
    // only stages that lead on.
    if (!palace || !palace->UpgradesTo) return;
    verdict.Unless(ComponentOf<Monument>(*palace->UpgradesTo), "its next stage is no Monument");
    verdict.Unless(palace->RawUpgradeRequirement.Amount >= 2, "the requirement must stay above 0 on Easy");
    for (const ResourceItem item : palace->RawUpgradeCost) {
        verdict.Unless(IsIslandGood(item.Resource), "a stage cannot draw {} from the island", EnumName(item.Resource));
    }
}

void CheckShipyard(const Catalog& catalog, const GameEntityData& entity, const Verdict& verdict) {
    const auto* yard = ComponentOf<Shipyard>(entity);
    if (!yard) return;
    verdict.Unless(!yard->AvailableShips.empty() && !Contains(yard->AvailableShips, EnumShip::None),
                   "a shipyard offers ships");
    const auto* storage = ComponentOf<InternalStorage>(entity);
    // The ships are walked through the catalog because the yard lists only keys, while the
    // BuildCost is in the ship's record.
    for (const ShipData* ship : catalog.Ships) {
        if (!Contains(yard->AvailableShips, ship->Key)) continue;
        for (const ResourceItem item : ship->BuildCost) {
            // Testing storage first guards the count against null, and makes a yard without
            // InternalStorage fail for every good its ships cost. A count of 0 reads as false, so
            // one matching slot is enough.
            verdict.Unless(
                storage && std::ranges::count(storage->InputResourceList, item.Resource, &StorageSlotTemplate::Type),
                "it has no slot for the {} of {}", EnumName(item.Resource), EnumName(ship->Key));
        }
    }
}

void CheckPortal(const GameEntityData& entity, const Verdict& verdict) {
    const auto* portal = ComponentOf<Portal>(entity);
    if (!portal) return;
    // A portal that creates goods needs no partner, so it leaves before the test for a pair.
    if (portal->CreatesGoods) return verdict.Unless(!portal->DirectionIsIn, "only a destination can create goods");
    const auto* other = portal->OtherDirection ? ComponentOf<Portal>(*portal->OtherDirection) : nullptr;
    // The link must lead back to this very record, and the two directions must differ. If A leads
    // to B but B leads to C, A fails; if A and B lead to each other and both are inward, both fail
    // when their turns come.
    verdict.Unless(other && other->OtherDirection == &entity && other->DirectionIsIn != portal->DirectionIsIn,
                   "it and its OtherDirection are no pair");
}

void CheckBarrack(const Catalog& catalog, const GameEntityData& entity, const Verdict& verdict) {
    const auto* barrack = ComponentOf<Barrack>(entity);
    if (!barrack) return;
    // Unit gives null for None, so a barrack with either unit left at None fails the matching rule
    // below. The MilitaCost matters only for the unit produced.
    const UnitData* consumed = catalog.Unit(barrack->ConsumedUnit);
    const UnitData* produced = catalog.Unit(barrack->ProducedUnit);
    verdict.Unless(consumed && consumed->IsAvailableForPlayer, "it trains nobody of the player's");
    verdict.Unless(produced && produced->IsAvailableForPlayer && produced->MilitaCost >= 1,
                   "what it trains must be a player type with a MilitaCost of 1 or more");
}

}  // namespace

void CheckEntities(const Catalog& catalog, Problems& problems) {
    for (const GameEntityData* entity : catalog.Entities) {
        const Verdict verdict(problems, "Entity", entity->Identifier);
        CheckRecord(catalog, *entity, verdict);
        CheckTiming(*entity, verdict);
        CheckStorage(*entity, verdict);
        CheckWork(*entity, verdict);
        CheckCrop(*entity, verdict);
        CheckPalace(*entity, verdict);
        CheckShipyard(catalog, *entity, verdict);
        CheckPortal(*entity, verdict);
        CheckBarrack(catalog, *entity, verdict);
    }
}

}  // namespace rz
