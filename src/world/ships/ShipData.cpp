/*
 * Works out what a ship type can do and what it costs at this moment, from its record and from the
 * custodians, challenges, researches and difficulty in force. The durations are derived from the
 * speeds, and the price from the size of the fleet. `UpdateLiveBindings` gathers the results for
 * the type card.
 */
#include "world/ships/ShipData.h"

#include "core/resources/GlobalResourceManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/Helper.h"
#include "foundation/TypeExtensions.h"
#include "foundation/binding/LiveBindingNode.h"
#include "foundation/translation/Trans.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/difficulty/DifficultyManager.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

constexpr float REGION_CROSSING_SECONDS = 4 * 60 * 60;
constexpr float FLAGSHIP_CROSSING_SPEEDUP = 4;
/// Under ShipCertificates, the number of ships at which the next one costs the base price.
constexpr float SHIPS_AT_BASE_PRICE = 10;

void UpdateFigure(LiveBindingNode& node, const std::string& text) {
    node.UpdateBool(true, "Icon").UpdateString(text);
}

}  // namespace

int ShipData::BoostedStorageSlots() const {
    return _StorageSlots.Value() + (AscensionManager::Has(EnumCustodian::ShipsExtraSlot) ? 1 : 0);
}

int ShipData::StorageSlots() const {
    return AscensionManager::Has(EnumChallenge::BulkCargo) ? 1 : BoostedStorageSlots();
}

// Has to count `BoostedStorageSlots`, because `StorageSlots` is 1 under BulkCargo. Three slots of
// 40 thus become one of 120, and the capacity stays the same; with BiggerShipSlots it is one of
// 240.
int ShipData::StorageSize() const {
    const int mergedSlots = AscensionManager::Has(EnumChallenge::BulkCargo) ? BoostedStorageSlots() : 1;
    return mergedSlots * (AscensionManager::Has(EnumCustodian::BiggerShipSlots) ? 2 : 1) * _StorageSize.Value();
}

bool ShipData::TeleportIfEmpty() const {
    // None stands for a type that does not teleport at all, whatever has been researched.
    return TeleportsIfEmptyWith != EnumResearch::None &&
           ResearchManager::Instance()->IsResearched(TeleportsIfEmptyWith);
}

bool ShipData::CanChangeRegion() const {
    return _CanChangeRegion.Value();
}

float ShipData::TravelSpeed() const {
    return _TravelSpeed.Value();
}

float ShipData::TravelSpeedHighSea() const {
    const bool isBoosted = IsFlagship() && ResearchManager::Instance()->IsResearched(EnumResearch::FlagshipRegionSpeed);
    return _TravelSpeedHighSea * (isBoosted ? FLAGSHIP_CROSSING_SPEEDUP : 1);
}

// At speed 1.5 and a bonus of 1 the voyage takes 7200 / 1.5 = 4800 seconds, or 2400 with
// FasterShips. Both divisors must be above 0.
float ShipData::MoveDuration() const {
    const float seconds = AscensionManager::Has(EnumCustodian::FasterShips) ? BaseMoveDuration / 2 : BaseMoveDuration;
    return seconds / (TravelSpeed() * ResearchManager::Instance()->ShipSpeedBonus());
}

// At speed 1 and modifier 1 this is 14400 seconds; a flagship with its research gets 3600, and
// FasterCrossing halves that to 1800.
float ShipData::RegionChangeDuration() const {
    const auto modifier = static_cast<float>(DifficultyManager::Settings()->RegionCrossingTimeModifier);
    const float seconds = modifier * REGION_CROSSING_SECONDS / TravelSpeedHighSea();
    return AscensionManager::Has(EnumCustodian::FasterCrossing) ? seconds / 2 : seconds;
}

// Ships still being built count too, so under ShipCertificates they raise the price before they
// are afloat.
int ShipData::ShipOfTypeCount() const {
    const ShipManager& fleet = *ShipManager::Instance();
    return fleet.Count(this) + fleet.ShipsInConstruction[Key];
}

std::vector<ResourceItem> ShipData::Cost() const {
    std::vector<ResourceItem> cost = BaseCost;
    if (!Sinkable || !AscensionManager::Has(EnumChallenge::ShipCertificates)) return cost;
    // With 5 ships of the type, 1000 coins become 500; with 15 they become 1500, and with none the
    // coins fall to 0. Other resources keep their amounts.
    const float factor = static_cast<float>(ShipOfTypeCount()) / SHIPS_AT_BASE_PRICE;
    for (ResourceItem& item : cost) {
        if (item.Resource == EnumResource::Coin) item.Amount = RoundToInt(factor * static_cast<float>(item.Amount));
    }
    return cost;
}

std::string ShipData::DisplayName() const {
    return Trans::Translate("Ships", EnumName(Key));
}

std::string ShipData::Description() const {
    return Trans::Translate("Ships", EnumName(Key) + "Description");
}

void ShipData::UpdateLiveBindings(LiveBindingNode& node, bool isChartered, bool isCurrentlySinkable) const {
    node.UpdateInt(Key, "Type").UpdateString(DisplayName(), "TypeName");
    // A flagship has no description, and must not show that of the ship shown before.
    node.UpdateString(Sinkable ? Description() : std::string(), "Description");
    node.UpdateSprite(ActiveIcon(isChartered), "Icon");
    UpdateFigure(node.T("TravelTime"), Helper::SecondsToShortHumanTimeString(MoveDuration()));
    UpdateFigure(node.T("TravelTimeHighSea"),
                 CanChangeRegion() ? Helper::SecondsToShortHumanTimeString(RegionChangeDuration()) : "-");
    UpdateFigure(node.T("StorageText"), fmt::format("{0} x {1}", StorageSlots(), StorageSize()));

    // Worked out once, so that the price, `CanPay` and the missing rows agree. Each missing row is
    // tested alone, while `CanPay` tests the whole list.
    const std::vector<ResourceItem> cost = Cost();
    node.UpdateBool(isCurrentlySinkable && Sinkable, "Sinkable")
        .UpdateList(BuildCost, "BuildCost")
        .UpdateBool(GlobalResourceManager::CanPay(cost), "CanPay")
        .UpdateList(cost, "Cost")
        .UpdateList(WhereF(cost, [](ResourceItem item) { return !GlobalResourceManager::CanPay(item); }),
                    "MissingCost");
}

}  // namespace rz
