/*
 * Translates the component tables of an entity's record into steps of an EntityRecipe; nothing is
 * built until EntityRecipe::Build runs them. ReadComponents reads the explicit storage slots, then
 * goes through the component classes in a fixed order. For each table it finds, ReadComponent
 * fills a ComponentRecipe, with ReadShared for fields from base classes and the ReadOwn overload
 * for the class's own fields. Some overloads also add storage slots to the entity as they go, so
 * reading a component can change what Build puts into InternalStorage.
 */
#include "app/content/EntityRecipe.h"
#include "core/content/GameEntityData.h"
#include "core/resources/IslandStorageAccess.h"
#include "core/resources/StorageExtension.h"
#include "economy/population/House.h"
#include "economy/production/EffectEmitter.h"
#include "economy/production/EffectEmitterWithCost.h"
#include "economy/production/Factory.h"
#include "economy/production/FishingPlacementHelper.h"
#include "economy/production/Gatherer.h"
#include "economy/production/Harvester.h"
#include "economy/production/IslandGatherer.h"
#include "economy/production/Monument.h"
#include "economy/production/Planter.h"
#include "economy/production/Portal.h"
#include "economy/production/Resource.h"
#include "economy/production/ResourceField.h"
#include "economy/production/Seeder.h"
#include "economy/production/Shipyard.h"
#include "economy/production/Trading.h"
#include "economy/production/Transporter.h"
#include "economy/production/Upgrade.h"
#include "military/camp/EnemyCamp.h"
#include "military/garrison/Barrack.h"
#include "military/garrison/GarrisonExtension.h"
#include "platform/graphics/Sprites.h"
#include "ui/animation/BeeAnimation.h"
#include "ui/animation/WaterMillAnimator.h"
#include "world/ships/EnumShip.h"
#include "world/trade/EnumTradeType.h"

namespace rz {
namespace {

using Goods = std::vector<ResourceItem>;

// Stages count from 0, so each crop or tree needs the pictures .0 to .3.
constexpr int GROWTH_STAGES = 4;
constexpr int BEES_IN_SWARM = 3;
/// Keeps a wood inside its cell, and its walkers on its own field.
constexpr CellPadding TREE_PADDING{0.25f, 0.16f, 0.1f, 0.16f};
// Applied only when a gatherer names a display prefab.
constexpr CellPadding DISPLAY_PADDING{0.3f, 0.15f, 0.1f, 0.15f};

/// The fields that a component has from its base classes.
template <class T>
void ReadShared(FieldReader& fields, ComponentRecipe<T>& recipe, const EntityRecipe& entity) {
    // The shared fields are found by what the class offers, not by a list of classes. A class
    // without them leaves the keys unread, and Finish then refuses them as unknown.
    if constexpr (std::is_base_of_v<GameTimeComponent, T>) {
        RZ_SET(fields, recipe, Cooldown);
        RZ_SET(fields, recipe, IsSelfHeated);
    }
    // Tests for the member by name, so a new component with a Range is covered without a change
    // here. It must then have RangeCornerCutting too.
    if constexpr (requires { &T::Range; }) {
        RZ_SET(fields, recipe, Range);
        RZ_SET(fields, recipe, RangeCornerCutting);
    }
    if constexpr (requires { &T::InhabitantShirtColor; }) {
        // The record's own colour comes first; without it the entity's colour is set.
        if (!RZ_SET(fields, recipe, InhabitantShirtColor)) recipe.Set(&T::InhabitantShirtColor, entity.ShirtColor);
    }
}

// The amounts are per cycle, and Stores turns them into slot sizes: a factory that consumes 5 of a
// good gets an input slot of 20. An absent key gives an empty list and no slots.
void ReadOwn(FieldReader& fields, ComponentRecipe<Factory>& recipe, EntityRecipe& entity) {
    for (ResourceItem item : RZ_SET(fields, recipe, Consumes).value_or(Goods{})) entity.Stores(entity.Inputs, item);
    for (ResourceItem item : RZ_SET(fields, recipe, Produces).value_or(Goods{})) entity.Stores(entity.Outputs, item);
}

void ReadOwn(FieldReader& fields, ComponentRecipe<Gatherer>& recipe, EntityRecipe& entity) {
    // Counts as 1 per cycle, so the slot gets the smallest size, as max(10, 1 * 4) = 10. A global
    // good gets no slot.
    if (const auto good = RZ_SET(fields, recipe, GatheredResource)) entity.Stores(entity.Outputs, {*good, 1});
    RZ_SET(fields, recipe, GatherDepositType);
    RZ_SET(fields, recipe, GatherTileType);
    RZ_SET(fields, recipe, GatherRiver);
    RZ_SET(fields, recipe, GatherTree);
    RZ_SET(fields, recipe, GatherNextToRiver);
    RZ_SET(fields, recipe, HeightMustEqual);
    RZ_SET(fields, recipe, BlockFlag);
    RZ_SET(fields, recipe, DoubleGatherValueFlag);
    RZ_SET(fields, recipe, DoubleProductionFlag);
    RZ_SET(fields, recipe, VirtualGatherCap);
    RZ_SET(fields, recipe, MaxGatherDisplays);
    if (std::string name; fields.Read("GatherDisplayPrefab", name)) {
        // Looked up while the record is read, so the place in the file can go along with the
        // request.
        const Sprite* picture = Sprites::Get("display/" + name, fields.Place());
        // The lambda runs later, when this reader is gone, so it captures the picture's pointer by
        // value and nothing of `fields`.
        recipe.Set(&Gatherer::GatherDisplayPrefab,
                   Template(name, [picture](SceneObject& display) { Gatherer::AssembleDisplay(display, picture); }));
        recipe.Set(&Gatherer::GatherDisplayPaddingPercentage, DISPLAY_PADDING);
    }
}

void ReadOwn(FieldReader& fields, ComponentRecipe<Harvester>& recipe, EntityRecipe& entity) {
    // Makes room in the same way as for a gatherer.
    if (const auto good = RZ_SET(fields, recipe, HarvestedResource)) entity.Stores(entity.Outputs, {*good, 1});
    RZ_SET(fields, recipe, DoubleProductionFlag);
    RZ_SET(fields, recipe, VirtualHarvesterCap);
    RZ_SET(fields, recipe, AutoSeed);
}

// Takes the recipe unnamed because it adds no slots; the same goes for the other overloads with an
// unnamed last parameter.
void ReadOwn(FieldReader& fields, ComponentRecipe<Planter>& recipe, EntityRecipe&) {
    RZ_SET(fields, recipe, PlantedResource);
    RZ_SET(fields, recipe, PlantCap);
}

void ReadOwn(FieldReader& fields, ComponentRecipe<Seeder>& recipe, EntityRecipe&) {
    RZ_SET(fields, recipe, SeededResource);
}

// Unlike Gatherer, it makes no output slot for the gathered good.
void ReadOwn(FieldReader& fields, ComponentRecipe<IslandGatherer>& recipe, EntityRecipe&) {
    RZ_SET(fields, recipe, GatheredResource);
    RZ_SET(fields, recipe, VirtualGatherCap);
}

// Builds the template for one spot of a field from the same table as the field itself, so keys
// such as MaxHealth stand beside MinResourceSpotCount. A shared key that both classes know is read
// for both.
Template ReadSpot(FieldReader& fields, EnumResource good, const EntityRecipe& entity) {
    ComponentRecipe<Resource> spot;
    ReadShared(fields, spot, entity);
    RZ_SET(fields, spot, MaxHealth);
    RZ_SET(fields, spot, AutoSeed);
    RZ_SET(fields, spot, FlipRandomlyOnCreate);
    spot.Set(&Resource::ResourceType, good);
    std::vector<const Sprite*> stages;
    for (int stage = 0; stage < GROWTH_STAGES; ++stage) {
        // Uses the entity's identifier, not the good, so two crops of the same good can look
        // different.
        stages.push_back(Sprites::Get(fmt::format("crop/{}.{}", entity.Data.Identifier, stage), fields.Place()));
    }
    spot.Set(&Resource::Sprites, std::move(stages));
    // `spot` is copied into the lambda because the template outlives this call. The entity's data
    // is held by pointer and must live as long as the template.
    return Template("Spot", [spot, data = &entity.Data](SceneObject& object) {
        Resource& resource = Resource::Assemble(object, data->IsTree());
        resource.GameEntityData = data;
        // Applied after Assemble, so the record's values replace those set there.
        spot.Apply(resource);
    });
}

void ReadOwn(FieldReader& fields, ComponentRecipe<ResourceField>& recipe, EntityRecipe& entity) {
    // Without the key the spots get None as their good.
    const EnumResource good = RZ_SET(fields, recipe, ResourceType).value_or(EnumResource::None);
    RZ_SET(fields, recipe, MinResourceSpotCount);
    RZ_SET(fields, recipe, MaxResourceSpotCount);
    RZ_SET(fields, recipe, ResourceSpotCountWhenBuilt);
    recipe.Set(&ResourceField::ResourcePrefab, ReadSpot(fields, good, entity));
    // Other fields keep the padding that the component starts with.
    if (entity.Data.IsTree()) recipe.Set(&ResourceField::SpotPaddingPercentage, TREE_PADDING);
}

void ReadOwn(FieldReader& fields, ComponentRecipe<EffectEmitter>& recipe, EntityRecipe&) {
    RZ_SET(fields, recipe, EmittedFlags);
    RZ_SET(fields, recipe, EmitsNeed);
}

void ReadOwn(FieldReader& fields, ComponentRecipe<EffectEmitterWithCost>& recipe, EntityRecipe& entity) {
    RZ_SET(fields, recipe, EmittedFlags);
    RZ_SET(fields, recipe, EmitsNeed);
    // Read before the early return, so the upkeep reaches the component whichever storage it uses.
    const Goods upkeep = RZ_SET(fields, recipe, Consumes).value_or(Goods{});
    // An absent key counts as true here: the upkeep comes from the island and needs no slots. Only
    // an explicit false gives the building input slots of its own.
    if (RZ_SET(fields, recipe, UsesIslandStorage).value_or(true)) return;
    for (const ResourceItem item : upkeep) entity.Stores(entity.Inputs, item);
}

void ReadOwn(FieldReader& fields, ComponentRecipe<Barrack>& recipe, EntityRecipe& entity) {
    // The item brings its own amount, so 4 per cycle make a slot of 16.
    if (const auto good = RZ_SET(fields, recipe, ConsumedResource)) entity.Stores(entity.Inputs, *good);
    RZ_SET(fields, recipe, ConsumedUnit);
    RZ_SET(fields, recipe, ProducedUnit);
}

void ReadOwn(FieldReader& fields, ComponentRecipe<Shipyard>& recipe, EntityRecipe&) {
    RZ_SET(fields, recipe, AvailableShips);
}

void ReadOwn(FieldReader& fields, ComponentRecipe<Monument>& recipe, EntityRecipe&) {
    RZ_SET(fields, recipe, PalaceOf);
    RZ_SET(fields, recipe, UpgradesTo);
    RZ_SET(fields, recipe, RawUpgradeCost);
    RZ_SET(fields, recipe, RawUpgradeRequirement);
}

void ReadOwn(FieldReader& fields, ComponentRecipe<Portal>& recipe, EntityRecipe&) {
    RZ_SET(fields, recipe, OtherDirection);
    RZ_SET(fields, recipe, DirectionIsIn);
    RZ_SET(fields, recipe, CreatesGoods);
    RZ_SET(fields, recipe, TeleportedAmount);
    RZ_SET(fields, recipe, ManaCost);
}

void ReadOwn(FieldReader& fields, ComponentRecipe<House>& recipe, EntityRecipe&) {
    // Fails both when Data is absent and when it is "None", since that name is read as a null
    // tier.
    if (!RZ_SET(fields, recipe, Data).value_or(nullptr)) fields.Fail("a house needs the tier in Data");
    RZ_SET(fields, recipe, UpgradesTo);
}

void ReadOwn(FieldReader& fields, ComponentRecipe<Transporter>& recipe, EntityRecipe&) {
    RZ_SET(fields, recipe, Cap);
    RZ_SET(fields, recipe, HasSplash);
    RZ_SET(fields, recipe, IsModest);
    RZ_SET(fields, recipe, ExecuteAfterConstruction);
}

void ReadOwn(FieldReader& fields, ComponentRecipe<StorageExtension>& recipe, EntityRecipe&) {
    RZ_SET(fields, recipe, GlobalStorage);
    RZ_SET(fields, recipe, Space);
}

void ReadOwn(FieldReader& fields, ComponentRecipe<GarrisonExtension>& recipe, EntityRecipe&) {
    RZ_SET(fields, recipe, Space);
}

void ReadOwn(FieldReader& fields, ComponentRecipe<Upgrade>& recipe, EntityRecipe&) {
    RZ_SET(fields, recipe, UpgradesTo);
    RZ_SET(fields, recipe, UpgradeText);
}

void ReadOwn(FieldReader& fields, ComponentRecipe<Trading>& recipe, EntityRecipe&) {
    RZ_SET(fields, recipe, UnlocksWithResearch);
    RZ_SET(fields, recipe, TradeType);
    RZ_SET(fields, recipe, Collapsible);
}

/// Reads the table named after the class, if the record has one.
template <class T>
void ReadComponent(FieldReader& record, EntityRecipe& entity) {
    // The class name is the key in the content file, so renaming a class changes what authors have
    // to write.
    record.ReadTable(TypeName(typeid(T)), [&](FieldReader& fields) {
        ComponentRecipe<T> recipe;
        // EnemyCamp, IslandStorageAccess and FishingPlacementHelper have no ReadOwn. Their table
        // must be empty, since even shared fields go unread and Finish refuses the keys. A new
        // overload has to stand above this template to be found.
        if constexpr (requires { ReadOwn(fields, recipe, entity); }) {
            ReadShared(fields, recipe, entity);
            ReadOwn(fields, recipe, entity);
        }
        // Happens for an empty table as well: naming the component is enough to add it.
        entity.Add(std::move(recipe));
        // Components that run on game time have a status to show, except the transporter; Portal
        // is named separately below. Since |= only switches the flag on, one such component is
        // enough for the entity.
        const bool works = std::is_base_of_v<GameTimeComponent, T> && !std::is_same_v<T, Transporter>;
        entity.HasIndicator |= works || std::is_same_v<T, Portal>;
    });
}

// The comma fold runs from left to right, so the order of the template arguments is the order of
// the steps, whatever the order of tables in the record.
template <class... Components>
void ReadInOrder(FieldReader& record, EntityRecipe& entity) {
    (ReadComponent<Components>(record, entity), ...);
}

// Amounts are taken as full slot sizes, without the factor and the minimum that Stores applies, so
// 5 stays 5.
void ReadSlots(FieldReader& fields, std::string_view key, std::vector<StorageSlotTemplate>& side) {
    Goods caps;
    fields.Read(key, caps);
    for (const ResourceItem cap : caps) side.push_back({cap.Resource, cap.Amount});
}

}  // namespace

// Leaves Finish for the record to the caller, who may read further keys from it.
void ReadComponents(FieldReader& entity, EntityRecipe& recipe) {
    // Must come before the components: Stores skips a good that already has a slot on that side,
    // so a size written here prevails. With 30 given for a good and a factory consuming 3 per
    // cycle, the slot stays at 30 instead of 12. The table adds no step, because Build creates the
    // storage from the two lists.
    entity.ReadTable("InternalStorage", [&](FieldReader& fields) {
        ReadSlots(fields, "InputResourceList", recipe.Inputs);
        ReadSlots(fields, "OutputResourceList", recipe.Outputs);
    });
    // Sowing takes its range from the first ranged component, so the working ones come before the transporter.
    ReadInOrder<Factory, Gatherer, Harvester, Planter, Seeder, IslandGatherer, ResourceField, EffectEmitter,
                EffectEmitterWithCost, Barrack, Shipyard, Monument, Portal, House, EnemyCamp, IslandStorageAccess,
                Transporter, StorageExtension, GarrisonExtension, Upgrade, Trading, FishingPlacementHelper>(entity,
                                                                                                            recipe);
    // The reader is unused, so the table only switches the animation on and any key in it is
    // refused. These steps run after those of all the components above.
    entity.ReadTable("WaterMillAnimator", [&](FieldReader&) { recipe.Add(&WaterMillAnimator::Assemble); });
    entity.ReadTable("BeeAnimation", [&](FieldReader&) {
        // One step for each bee, so Assemble runs three times on the same entity.
        for (int bee = 0; bee < BEES_IN_SWARM; ++bee) recipe.Add(&BeeAnimation::Assemble);
    });
}

}  // namespace rz
