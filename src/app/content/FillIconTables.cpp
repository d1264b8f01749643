/*
 * Fills the icon tables of the sprite, trade and difficulty managers by building picture names
 * from a folder and an enum name. Most tables follow from enum values alone. The field icons also
 * need the entities, their prototypes and the regions' forests, so those must be complete before
 * FillIconTables runs. Rows are appended without clearing, so a second run would add them again.
 */
#include "app/content/ContentReading.h"
#include "core/content/GameEntityData.h"
#include "core/content/RegionData.h"
#include "economy/production/Gatherer.h"
#include "economy/production/ResourceField.h"
#include "meta/difficulty/DifficultyManager.h"
#include "platform/graphics/Sprites.h"
#include "ui/icons/SpriteMappingManager.h"
#include "world/map/RegionManager.h"
#include "world/trade/TradeManager.h"

namespace rz {
namespace {

// The camp tiers run from 0 to 4.
constexpr int CAMP_TIERS = 5;

// The enum's name is part of the picture's name, as in "deposit/" plus the deposit's name, so
// renaming an enum value means renaming its picture.
template <NamedEnum E>
const Sprite* PictureOf(std::string_view folder, E value) {
    return Sprites::Get(fmt::format("{}/{}", folder, EnumName(value)));
}

void FillNatureIcons(SpriteMappingManager& icons) {
    for (const EnumFertility fertility : EnumValues<EnumFertility>()) {
        icons.FertilityIcons.push_back({fertility, PictureOf("fertility", fertility)});
    }
    for (const EnumDeposit deposit : EnumValues<EnumDeposit>()) {
        icons.DepositIcons.push_back({deposit, PictureOf("deposit", deposit)});
    }
    // The flags that only mark a field as taken are never shown, and need no picture.
    for (const EnumFieldFlag flag : RealValues<EnumFieldFlag>()) {
        if (EnumName(flag).starts_with("UsedBy") || flag == EnumFieldFlag::BlockedByOversized) continue;
        // These pictures are the same in every region, so the row's region is None.
        icons.FieldFlagIcons.push_back({flag, EnumRegion::None, PictureOf("flag", flag)});
    }
    for (const EnumRegion region : RealValues<EnumRegion>()) {
        for (const EnumTileType type : RealValues<EnumTileType>()) {
            // One picture for each pair of type and region, named type first, then region, with a
            // dot between.
            const std::string name = fmt::format("tile/{}.{}", EnumName(type), EnumName(region));
            icons.TileTypeIcons.push_back({type, region, Sprites::Get(name)});
        }
    }
}

void FillCampIcons(SpriteMappingManager& icons) {
    for (int tier = 0; tier < CAMP_TIERS; ++tier) {
        // Tier 3 takes its looks from the names "3" and "3.boss" in the folder "camp".
        const Looks plain = Looks::Of("camp", std::to_string(tier));
        const Looks boss = Looks::Of("camp", fmt::format("{}.boss", tier));
        CampIcon& camp = icons.CampIcons.Add();
        camp.Key = tier;
        camp.HumanIcon = plain.Human;
        camp.OrcIcon = plain.Orc;
        camp.HumanBossIcon = boss.Human;
        camp.OrcBossIcon = boss.Orc;
    }
}

/// The picture of where a good comes from, in the entity's region and as the fallback for the others.
void AddFieldIcon(SpriteMappingManager& icons, ResourceFieldIcon row) {
    // Captures `row` by reference, but reads only its good, which does not change.
    const auto isFallback = [&](const ResourceFieldIcon& other) {
        return other.Resource == row.Resource && other.region == EnumRegion::None;
    };
    icons.ResourceFieldIcons.push_back(row);
    row.region = EnumRegion::None;
    // The first entity of a good supplies the fallback; later ones add just their regional row. If
    // the entity's own region is None, the row pushed above already serves as fallback and no
    // second one follows.
    if (std::ranges::none_of(icons.ResourceFieldIcons, isFallback)) icons.ResourceFieldIcons.push_back(row);
}

// Takes the first forest in the region's list. A missing region, an empty list or an unset forest
// gives null.
const Sprite* WildForestOf(const ContentReading& reading, EnumRegion key) {
    const RegionData* region = reading.Managers.Require<RegionManager>().RegionData.Find(key);
    const GameEntityData* forest = region && !region->Forests.empty() ? region->Forests.front().Forest : nullptr;
    return forest ? forest->HumanIcon : nullptr;
}

void FillFieldIcons(const ContentReading& reading, SpriteMappingManager& icons) {
    // The index is a map sorted by name, so the alphabetically first entity of a good decides its
    // fallback picture.
    for (const auto& [name, entity] : reading.Index.Entities) {
        const SceneObject& prototype = entity->Prefab.Prototype();
        if (const auto* field = prototype.Find<ResourceField>()) {
            // Beside the entity's icon, a field shows growth stages 0 and 1 of its crop, named
            // after its key in the index.
            AddFieldIcon(icons, {field->ResourceType, entity->Region, entity->HumanIcon,
                                 Sprites::Get("crop/" + name + ".0"), Sprites::Get("crop/" + name + ".1")});
        }
        const auto* gatherer = prototype.Find<Gatherer>();
        // Gatherers that take from neither a deposit nor trees have no source to picture here.
        if (!gatherer || (gatherer->GatherDepositType == EnumDeposit::None && !gatherer->GatherTree)) continue;
        // Trees win when both are set. The forest comes from the gatherer's region.
        const Sprite* source = gatherer->GatherTree ? WildForestOf(reading, entity->Region)
                                                    : PictureOf("deposit", gatherer->GatherDepositType);
        // A deposit or forest has one picture, which fills all three places of the row.
        AddFieldIcon(icons, {gatherer->GatheredResource, entity->Region, source, source, source});
    }
}

// Works for any row type with Key, HumanIcon and OrcIcon. The keys come from the caller, so each
// table can choose which enum values get a row.
template <NamedEnum E, class Row>
void FillLooks(ListWithDictionary<E, Row>& table, std::string_view folder, const std::vector<E>& keys) {
    for (const E key : keys) {
        const Looks picture = Looks::Of(folder, EnumName(key));
        Row& row = table.Add();
        row.Key = key;
        row.HumanIcon = picture.Human;
        row.OrcIcon = picture.Orc;
    }
}

}  // namespace

void FillIconTables(const ContentReading& reading) {
    // Require is used for each manager, so all three have to exist by now.
    auto& icons = reading.Managers.Require<SpriteMappingManager>();
    for (const EnumResource good : RealValues<EnumResource>()) {
        const Looks picture = Looks::Of("good", EnumName(good));
        icons.ResourceIcons.push_back({good, picture.Human, picture.Orc});
    }
    FillNatureIcons(icons);
    FillCampIcons(icons);
    FillFieldIcons(reading, icons);
    FillLooks(reading.Managers.Require<TradeManager>().Icons, "trade", RealValues<EnumTradeType>());
    FillLooks(reading.Managers.Require<DifficultyManager>().Icons, "difficulty", EnumValues<EnumDifficulty>());
}

}  // namespace rz
