#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/content/EnumGameEntityType.h"
#include "core/content/EnumResearch.h"
#include "core/islands/EnumDeposit.h"
#include "core/islands/EnumFertility.h"
#include "core/resources/ResourceItem.h"
#include "foundation/collections/ListWithDictionaryItem.h"
#include "meta/ascension/EnumChallenge.h"
#include "meta/ascension/EnumCustodian.h"
#include "platform/scene/Template.h"

namespace rz {

class GridField;

/// The authored record of a building, crop or tree. Whatever asks about "the island" means the active one.
class GameEntityData final : public IListWithDictionaryItem<std::string> {
public:
    /// Saves refer to the record by this: renaming it removes its buildings from every save.
    std::string Identifier;
    EnumGameEntityType Type = EnumGameEntityType::Building;
    EnumRegion Region = EnumRegion::Normal;
    Template Prefab;
    const Sprite* HumanIcon = nullptr;
    const Sprite* OrcIcon = nullptr;
    /// Shown while the building is being placed; the icon serves without one.
    const Sprite* BuildingPreview = nullptr;
    /// What the building sows on the fields in its range.
    const GameEntityData* RelatedCrop = nullptr;

    bool IsBuildable = true;
    bool IsBuiltOnRiver = false;
    bool IsBuiltOnBeach = false;
    bool IsNotBuiltOnMountain = false;
    bool IsOnlyBuiltOnMountain = false;
    bool IsOnlyBuildableNearOcean = false;
    bool IsOnlyBuildableNearRiver = false;
    bool IsBuiltOnDeposit = false;
    /// Its field still counts as free for gatherers.
    bool IgnoredByGatherers = false;
    /// Covers more than its own field.
    bool IsOversized = false;
    /// The island's trading post and its cargo post.
    bool IsKontor = false;
    bool IsCargoKontor = false;
    EnumDeposit NeededDeposit = EnumDeposit::None;
    EnumFertility NeededFertility = EnumFertility::None;

    /// The most buildings of one `LimitGroup`. Without a group there is no limit.
    int LimitPerIsland = 0;
    int LimitPerRegion = 0;
    std::string LimitGroup;

    EnumResearch UnlockResearch = EnumResearch::None;
    EnumChallenge LockedWithChallenge = EnumChallenge::None;
    EnumPopulation UnlockTier = EnumPopulation::None;
    EnumCustodian UnlockCustodian = EnumCustodian::None;
    /// The population record of `UnlockTier` that unlocks it.
    int UnlockAmount = 0;
    /// Orders the construction menu after the tier and `UnlockAmount`.
    int UnlockOrderValue = 0;
    /// Before challenges and research.
    std::vector<ResourceItem> RawCost;

    [[nodiscard]] std::string _Key() const override { return Identifier; }
    /// Without the region's name, so that regional variants share their texts.
    [[nodiscard]] std::string NormalizedIdentifier() const;
    [[nodiscard]] std::string DisplayName(std::string_view languageCode = {}) const;
    /// The modifiers are the note on where the building must stand.
    [[nodiscard]] std::string Description(std::string_view languageCode = {}, bool addModifiers = true,
                                          bool onlyModifiers = false) const;
    [[nodiscard]] const Sprite* Icon() const;

    [[nodiscard]] bool IsBuilding() const { return Type == EnumGameEntityType::Building; }
    [[nodiscard]] bool IsCrop() const { return Type == EnumGameEntityType::Crop; }
    [[nodiscard]] bool IsTree() const { return Type == EnumGameEntityType::Tree; }
    /// The enemy's: the player never builds, moves, demolishes or overbuilds it, and it never counts as built.
    [[nodiscard]] bool IsEnemyCamp() const;

    /// After challenges and research, without the lines that came to nothing.
    [[nodiscard]] std::vector<ResourceItem> Cost() const;
    [[nodiscard]] int TotalCostAmount() const;

    /// The terrain rules alone: what stands on the field is not looked at.
    [[nodiscard]] bool CanBeBuildOnField(const GridField* field) const;
    [[nodiscard]] bool CanBeBuildOnCurrentIsland() const;
    /// Whether it exists in this playthrough at all.
    [[nodiscard]] bool IsAvailable() const;
    [[nodiscard]] bool IsUnlocked() const;
    [[nodiscard]] bool IsUnlockedByAddon() const;
    [[nodiscard]] bool IsUnlockedByCustodian() const { return UnlockCustodian != EnumCustodian::None; }
    [[nodiscard]] bool IsUnlockedByResearch() const { return UnlockResearch != EnumResearch::None; }
    [[nodiscard]] bool NeedFertility() const { return NeededFertility != EnumFertility::None; }
    [[nodiscard]] bool FertilityAvailable() const;
    [[nodiscard]] bool DepositAvailable() const;

    [[nodiscard]] bool HasLimit() const { return LimitPerIsland > 0 && !LimitGroup.empty(); }
    [[nodiscard]] bool HasRegionLimit() const { return LimitPerRegion > 0 && !LimitGroup.empty(); }
    [[nodiscard]] int RemainingLimit() const;
    [[nodiscard]] int RemainingRegionLimit() const;
    [[nodiscard]] bool IsOnLimit() const { return HasLimit() && RemainingLimit() <= 0; }
    [[nodiscard]] bool IsOnRegionLimit() const { return HasRegionLimit() && RemainingRegionLimit() <= 0; }

    [[nodiscard]] bool HasUpgrade() const { return UpgradesTo() != nullptr; }
    [[nodiscard]] const GameEntityData* UpgradesTo() const;
    /// The length of the upgrade chain from here.
    [[nodiscard]] int PossibleUpgrades() const;

    void UpdateLiveBindings(LiveBindingNode& node) const;
    /// Adds the cost of building it that many times.
    void UpdateLiveBindings(int times, LiveBindingNode& node) const;
    /// One entry of the construction menu.
    void UpdateLiveBindingsForConstruction(LiveBindingNode& node) const;
};

}  // namespace rz
