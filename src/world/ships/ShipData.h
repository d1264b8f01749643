#pragma once

#include <string>
#include <vector>

#include "core/content/EnumResearch.h"
#include "core/content/Researchable.h"
#include "core/resources/ResourceItem.h"
#include "foundation/collections/ListWithDictionaryItem.h"
#include "world/ships/EnumShip.h"

namespace rz {

class LiveBindingNode;
struct Sprite;

/// The authored record of a ship type. Custodians, the challenge, the difficulty and researches change what follows
/// from it while the game runs, so nothing is cached.
class ShipData final : public ListWithDictionaryItemAsset<EnumShip> {
public:
    /// No type is meant to have more slots; a simple route has an order for each.
    static constexpr int MAX_STORAGE_SLOTS = 7;
    /// The seconds of a voyage within a region, at speed 1.
    static constexpr float BaseMoveDuration = 7200;

    /// Also the ship's sprite on the map.
    const Sprite* Icon = nullptr;
    const Sprite* CharterIcon = nullptr;
    /// After this research an empty ship of the type travels in no time.
    EnumResearch TeleportsIfEmptyWith = EnumResearch::None;
    ResearchableInt _StorageSlots{2};
    ResearchableInt _StorageSize{40};
    ResearchableFloat _TravelSpeed{1};
    /// The speed of crossing into another region.
    float _TravelSpeedHighSea = 1;
    ResearchableBool _CanChangeRegion{true};
    /// For the content's own bookkeeping; each shipyard lists what it builds.
    bool CanBeBuilt = true;
    /// False makes it a flagship.
    bool Sinkable = true;
    /// What the shipyard uses up while building it.
    std::vector<ResourceItem> BuildCost;
    /// What is paid when it is ordered.
    std::vector<ResourceItem> BaseCost;

    [[nodiscard]] EnumShip Identifier() const { return Key; }
    [[nodiscard]] bool IsFlagship() const { return !Sinkable; }

    /// The slots before the challenge BulkCargo merges them into one.
    [[nodiscard]] int BoostedStorageSlots() const;
    [[nodiscard]] int StorageSlots() const;
    [[nodiscard]] int StorageSize() const;
    [[nodiscard]] int Capacity() const { return StorageSlots() * StorageSize(); }

    [[nodiscard]] bool TeleportIfEmpty() const;
    [[nodiscard]] bool CanChangeRegion() const;
    [[nodiscard]] float TravelSpeed() const;
    [[nodiscard]] float TravelSpeedHighSea() const;
    /// The seconds of a voyage within a region.
    [[nodiscard]] float MoveDuration() const;
    /// The further seconds of a voyage into another region.
    [[nodiscard]] float RegionChangeDuration() const;

    /// Those afloat and those being built.
    [[nodiscard]] int ShipOfTypeCount() const;
    /// `BaseCost`; under the challenge ShipCertificates the coins grow with `ShipOfTypeCount`.
    [[nodiscard]] std::vector<ResourceItem> Cost() const;

    [[nodiscard]] std::string DisplayName() const;
    [[nodiscard]] std::string Description() const;
    [[nodiscard]] const Sprite* ActiveIcon(bool isChartered) const {
        return isChartered && CharterIcon ? CharterIcon : Icon;
    }

    /// Writes the type card.
    void UpdateLiveBindings(LiveBindingNode& node, bool isChartered = false, bool isCurrentlySinkable = true) const;
};

}  // namespace rz
