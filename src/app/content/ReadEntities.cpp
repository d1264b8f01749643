/*
 * Fills the table of game entities from the "Entity" records in two passes. DeclareEntities adds a
 * nearly empty entry per record and notes its address in the index; ReadEntities finds each entry
 * there again and reads the record's fields into it. The first pass must be complete before the
 * second. The tiers must be read before the second pass as well, because a tier's shirt colour
 * goes into the recipe that builds an entity's prefab.
 */
#include <limits>

#include "app/content/ContentReading.h"
#include "app/content/EntityRecipe.h"
#include "core/content/GameEntityData.h"
#include "core/content/PopulationTierData.h"
#include "core/entities/GameEntityPrefabManager.h"
#include "platform/graphics/Sprites.h"

namespace rz {
namespace {

void ReadPlacement(FieldReader& fields, GameEntityData& entity) {
    RZ_READ(fields, entity, Region);
    RZ_READ(fields, entity, IsBuiltOnRiver);
    RZ_READ(fields, entity, IsBuiltOnBeach);
    RZ_READ(fields, entity, IsNotBuiltOnMountain);
    RZ_READ(fields, entity, IsOnlyBuiltOnMountain);
    RZ_READ(fields, entity, IsOnlyBuildableNearOcean);
    RZ_READ(fields, entity, IsOnlyBuildableNearRiver);
    RZ_READ(fields, entity, IsBuiltOnDeposit);
    RZ_READ(fields, entity, IgnoredByGatherers);
    RZ_READ(fields, entity, IsOversized);
    RZ_READ(fields, entity, NeededDeposit);
    RZ_READ(fields, entity, NeededFertility);
    RZ_READ(fields, entity, LimitPerIsland);
    RZ_READ(fields, entity, LimitPerRegion);
    RZ_READ(fields, entity, LimitGroup);
}

void ReadAvailability(FieldReader& fields, GameEntityData& entity) {
    RZ_READ(fields, entity, IsBuildable);
    RZ_READ(fields, entity, UnlockResearch);
    RZ_READ(fields, entity, LockedWithChallenge);
    RZ_READ(fields, entity, UnlockTier);
    RZ_READ(fields, entity, UnlockCustodian);
    // The menu is sorted by this amount, and what the next few inhabitants bring matters more than a distant idea.
    if (entity.IsUnlockedByResearch()) entity.UnlockAmount = std::numeric_limits<int>::max();
    // Read after the default above, so that an amount given in the record replaces it.
    RZ_READ(fields, entity, UnlockAmount);
    RZ_READ(fields, entity, UnlockOrderValue);
    RZ_READ(fields, entity, RawCost);
    // Starts at 1, so a record without a CostFactor keeps its cost as written. With a factor of 3,
    // each item of RawCost is multiplied by three.
    int factor = 1;
    fields.Read("CostFactor", factor);
    for (ResourceItem& item : entity.RawCost) item = item * factor;
}

void ReadEntity(FieldReader& fields, GameEntityData& entity, const RecordIndex& index) {
    const Looks picture = Looks::Of("building", entity.Identifier);
    entity.HumanIcon = picture.Human;
    entity.OrcIcon = picture.Orc;

    RZ_READ(fields, entity, Type);
    // A crop is previewed as it will stand when ripe.
    if (entity.IsCrop()) entity.BuildingPreview = Sprites::Get("crop/" + entity.Identifier + ".3", fields.Place());
    RZ_READ(fields, entity, RelatedCrop);
    RZ_READ(fields, entity, IsKontor);
    RZ_READ(fields, entity, IsCargoKontor);
    ReadPlacement(fields, entity);
    ReadAvailability(fields, entity);

    // UnlockTier has just been read by ReadAvailability, so this lookup cannot move further up. A
    // tier that is not in the index gives a white shirt.
    const auto tier = index.Tiers.find(EnumName(entity.UnlockTier));
    EntityRecipe recipe(entity, tier == index.Tiers.end() ? Color::White() : tier->second->InhabitantShirtColor);
    ReadComponents(fields, recipe);
    // The lambda holds its own copy of the recipe and can run after this function has returned.
    // Whatever ReadComponents adds has to be in the recipe before this copy is made.
    entity.Prefab = Template(entity.Identifier, [recipe](SceneObject& object) { recipe.Build(object); });
}

}  // namespace

void DeclareEntities(ContentReading& reading) {
    auto& entities = reading.Managers.Require<GameEntityPrefabManager>().Entities;
    for (const ContentValue& record : reading.Document.Records("Entity")) {
        GameEntityData& entity = entities.Add();
        entity.Identifier = record.Key;
        // The index keeps a plain address, so an entry must stay where it is while further ones
        // are added.
        reading.Index.Entities[record.Key] = &entity;
    }
}

void ReadEntities(const ContentReading& reading) {
    for (const ContentValue& record : reading.Document.Records("Entity")) {
        reading.ReadRecord("Entity", record.Key, record, [&](FieldReader& fields) {
            ReadEntity(fields, *reading.Index.Entities.at(record.Key), reading.Index);
        });
    }
}

}  // namespace rz
