#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/content/EnumResearch.h"
#include "core/content/SpecialIslandData.h"
#include "foundation/collections/ListWithDictionary.h"

namespace rz {

class GameEntityData;
class Material;
class SoundClip;
class Tile;

/// A fertility that islands of a region can have.
struct RegionFertilityData {
    EnumFertility Fertility = EnumFertility::None;
    /// What asking for it adds to a voyage.
    int CartographyCost = 0;
    EnumResearch RequiredResearch = EnumResearch::None;
    EnumAddOn RequiredAddOn = EnumAddOn::None;

    [[nodiscard]] bool IsAvailable() const;
};

/// A deposit that islands of a region can have.
struct RegionDepositData {
    EnumDeposit Deposit = EnumDeposit::None;
    int CartographyCost = 0;
    EnumResearch RequiredResearch = EnumResearch::None;
    EnumAddOn RequiredAddOn = EnumAddOn::None;

    [[nodiscard]] bool IsAvailable() const;
};

/// A tree that generation plants, on islands with the fertility if one is named.
struct RegionForestData {
    EnumFertility Fertility = EnumFertility::None;
    float Weight = 0;
    const GameEntityData* Forest = nullptr;
};

/// How a deposit is drawn in a region.
class DepositTileData final : public ListWithDictionaryItem<EnumDeposit> {
public:
    std::shared_ptr<const rz::Tile> Tile;
    std::shared_ptr<const rz::Tile> GrassTile;
    std::shared_ptr<const rz::Tile> GrassOnMountainTile;

    [[nodiscard]] EnumDeposit Deposit() const { return Key; }
};

/// The authored record of one region of the sea.
class RegionData final : public ListWithDictionaryItemAsset<EnumRegion> {
public:
    EnumAddOn AvailableWithAddOn = EnumAddOn::None;
    EnumResearch UnlocksWithResearch = EnumResearch::None;
    /// Without this the region has only its special islands.
    bool Discoverable = true;

    const Sprite* Icon = nullptr;
    const Sprite* GenericBuildingIcon = nullptr;
    const Sprite* MonumentIcon = nullptr;
    std::vector<const SoundClip*> AtmoClips;

    std::vector<EnumPopulation> AvailablePopulations;
    std::vector<RegionFertilityData> Fertilities;
    std::vector<RegionDepositData> Deposits;
    std::vector<RegionForestData> Forests;
    const GameEntityData* Kontor = nullptr;
    const GameEntityData* Garrison = nullptr;
    std::vector<SpecialIslandData> SpecialIslands;

    std::shared_ptr<const Material> Ground;
    std::shared_ptr<const Material> SimplifiedGround;
    std::shared_ptr<const Material> River;
    std::shared_ptr<const Material> Water;
    std::shared_ptr<const Material> SimplifiedWater;
    std::shared_ptr<const Tile> MountainTile;
    std::shared_ptr<const Tile> MountainRiverBottom;
    std::shared_ptr<const Tile> MountainRiverLeft;
    std::shared_ptr<const Tile> MountainRiverRight;
    std::shared_ptr<const Tile> DecoWindTile;
    std::shared_ptr<const Tile> DecoStaticTile;
    /// The shares of the fields with moving and with still decoration.
    float DecoRate = 0.2f;
    float DecoStaticRate = 0.05f;
    ListWithDictionary<EnumDeposit, rz::DepositTileData> DepositTileData;

    [[nodiscard]] EnumRegion Identifier() const { return Key; }
    /// Whether the region exists with the content packs that are switched on.
    [[nodiscard]] bool Available() const;
    /// Whether the player can sail there.
    [[nodiscard]] bool Unlocked() const;
    [[nodiscard]] bool HasPopulation() const;
    [[nodiscard]] std::vector<RegionFertilityData> AvailableFertilities() const;
    [[nodiscard]] std::vector<RegionDepositData> AvailableDeposits() const;

    [[nodiscard]] std::string DisplayName() const;
    void UpdateLiveBindings(LiveBindingNode& node) const;
};

}  // namespace rz
