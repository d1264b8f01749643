/*
 * Fills the dialog from the state of the search and turns its clicks back into changes of that
 * state. UpdateLiveBindings writes the page that Stage names and skips the others, and the
 * handlers bound there move Stage on: from a region to the ships, then to the island, and back to
 * the ships to add another. A chosen or skipped ship leads to the island page, where the voyage is
 * shown for each kind of island but the shape only for an ordinary one. Handlers run later than
 * the update that bound them, so they hold copies or the manager itself, not locals.
 */
#include <algorithm>

#include "core/content/GameEntityData.h"
#include "core/content/SpecialIslandData.h"
#include "core/islands/IslandManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/Helper.h"
#include "foundation/TypeExtensions.h"
#include "foundation/binding/LiveBindingNode.h"
#include "foundation/binding/WhileAlive.h"
#include "foundation/translation/Trans.h"
#include "military/camp/EnemyCamp.h"
#include "military/units/UnitData.h"
#include "world/discovery/IslandSearchManager.h"
#include "world/map/RegionManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipManager.h"
#include "world/ships/ShipPicker.h"

namespace rz {
namespace {

// Points into the region records and owns nothing.
struct Destination {
    const RegionData* Region;
    /// Null for an ordinary island of the region.
    const SpecialIslandData* Special;
};

std::string Text(std::string_view key) {
    return Trans::Translate("Strings", key);
}

// A region has an entry of its own only if it is discoverable, but its special islands are listed
// either way, until they are discovered.
std::vector<Destination> Destinations() {
    std::vector<Destination> destinations;
    for (const EnumRegion key : RegionManager::Instance()->AvailableRegions()) {
        const RegionData* region = RegionManager::GetRegionData(key);
        if (region->Discoverable) destinations.push_back({region, nullptr});
        for (const SpecialIslandData& special : region->SpecialIslands) {
            if (!special.IsDiscovered()) destinations.push_back({region, &special});
        }
    }
    return destinations;
}

/// The icon of the chosen option at this position; beyond the chosen ones, that of a place left to chance.
const Sprite* PreviewIcon(const std::vector<IslandOption*>& options, int position, const Sprite* unknown) {
    // Chosen options keep the order of the list, not the order in which they were clicked. With
    // three places and two chosen options, positions 0 and 1 show their icons and position 2 shows
    // the unknown one.
    const auto chosen = WhereF(options, [](const IslandOption* option) { return option->IsSelected(); });
    return HasIndex(chosen, position) ? chosen[position]->Icon() : unknown;
}

/// Returns whether the option is shown.
bool UpdateResearchedOption(LiveBindingNode& node, IslandOption& option, EnumResearch research) {
    // Without the research the option is hidden and its callbacks are not asked.
    if (!node.IfUpdateBool(ResearchManager::Instance()->IsResearched(research))) return false;
    node.UpdateObject(option);
    return true;
}

}  // namespace

void IslandSearchManager::UpdateLiveBindings(LiveBindingNode& node) {
    // After a submit there are no settings, and Shape() would throw in the methods below.
    if (!Settings) return;
    const bool isStarter = Settings->SpecialIslandType == EnumSpecialIslandType::RegionStarter;
    const bool isShaped = Settings->SpecialIslandType == EnumSpecialIslandType::None;
    const bool showsIsland = Stage == EnumIslandSearchStage::Island;
    // The hint is written for ordinary islands too, where IsSpecialIsland is false.
    node.UpdateString(Text(isStarter ? "IslandSearch/StartingIslandHint" : "IslandSearch/SpecialIslandHint"),
                      "SpecialIslandText")
        .UpdateBool(Stage == EnumIslandSearchStage::Ship && !HasShip(), "CanSkipShipSelection")
        .UpdateBool(showsIsland && isShaped, "ShowCartography");

    if (node.IfUpdateBool(Stage == EnumIslandSearchStage::Region, "StageRegion")) UpdateRegionPage(node);
    if (node.IfUpdateBool(Stage == EnumIslandSearchStage::Ship, "StageShip")) UpdateShipPage(node);
    if (!node.IfUpdateBool(showsIsland, "StageIsland")) return;
    UpdateVoyage(node);
    // Special and starting islands have a fixed shape, so their parameters are neither shown nor
    // updated.
    if (!node.IfUpdateBool(!isShaped, "IsSpecialIsland")) UpdateIslandShape(node);
}

void IslandSearchManager::UpdateRegionPage(LiveBindingNode& node) {
    const auto updateDestination = [this](LiveBindingNode& child, Destination destination) {
        const EnumRegion region = destination.Region->Identifier();
        if (destination.Special) {
            destination.Special->UpdateLiveBindings(child, region);
        } else {
            child.UpdateObject(destination.Region);
        }
        const auto special = destination.Special ? destination.Special->Identifier : EnumSpecialIslandType::None;
        // Special islands count as unlocked even where their region is not.
        const bool isUnlocked = destination.Special || destination.Region->Unlocked();
        // Captures by value, since the destination is gone when the click comes. The click acts on
        // the lock state of the last update.
        const auto select = [=, this] {
            if (isUnlocked) SelectDestination(region, special);
        };
        child.UpdateBool(isUnlocked, "Unlocked").UpdateEvent(select, "OnSelect");
    };
    node.UpdateList(Destinations(), updateDestination, "Regions");
}

void IslandSearchManager::UpdateShipPage(LiveBindingNode& node) {
    const EnumRegion region = Shape().Region;
    // Two filters in turn: able ships can reach the region at all, offered ones are also idle and
    // not yet chosen. The difference decides the warning below.
    const auto able =
        WhereF(ShipManager::Instance()->Ships, [&](const Ship* ship) { return ship->CanReachRegion(region); });
    const auto offered = WhereF(able, [this](const Ship* ship) { return ship->IsIdle() && !HasSelectedShip(ship); });
    ShipPicker::UpdateShips(node.T("ShipsByIsland"), offered, "IsSelected", false,
                            [this](Ship& chosen) { SelectShip(&chosen); });

    // Skipping is offered for the first ship only; a player who came back to add a second one
    // returns by closing the dialog, through OnCloseDialog.
    if (!HasShip()) node.UpdateEvent([this] { Stage = EnumIslandSearchStage::Island; }, "OnSkipShipSelection");
    if (node.IfUpdateBool(!offered.empty(), "HasAvailableShips")) return;
    // With a ship chosen, or with able ships that are merely busy, the general hint is shown
    // instead.
    const bool lacksSeaworthyShip = !HasShip() && IsStartingIsland(region) && able.empty();
    node.UpdateString(
        Text(lacksSeaworthyShip ? "IslandSearch/HintNoShipsForRegionAvailable" : "IslandSearch/HintNoShipsAvailable"),
        "Warning");
}

void IslandSearchManager::UpdateVoyage(LiveBindingNode& node) {
    // WhileAlive ties the click to the ship, which may be gone by then. Erasing the ship from
    // SelectedShips brings it back among those the ship page can offer.
    const auto updateShip = [this](LiveBindingNode& child, Ship* ship) {
        child.UpdateObject(ship)
            .UpdateBool(true, "IsSelected")
            .UpdateEvent(WhileAlive(*ship, [this](Ship& dismissed) { std::erase(SelectedShips, &dismissed); }),
                         "OnSelect");
    };
    // CanSearch asks for a ship and nothing more; Submit checks the budget, the free island slot
    // and whether the ships are idle.
    node.UpdateList(SelectedShips, updateShip, "SelectedShips")
        .UpdateSprite(EnumRegionExtensions::Data(Shape().Region)->Icon, "RegionIcon")
        .UpdateString(HasShip() ? Helper::SecondsToHumanTimeString(static_cast<float>(TravelTime())) : "-",
                      "TravelTime")
        .UpdateBool(HasShip(), "CanSearch")
        .UpdateEvent([this] { Submit(); }, "OnSearch");

    const int shipCount = static_cast<int>(SelectedShips.size());
    if (node.IfUpdateBool(CanSentFleet(), "CanSentFleet")) {
        node.UpdateString(Trans::TranslateFormat("Strings", "IslandSearch/FleetLimit", shipCount, FLEET_SIZE),
                          "FleetLimit");
    }
    // Without the fleet research the limit is 1, so the button disappears with the first ship;
    // with it, the button stays until the second.
    if (node.IfUpdateBool(shipCount < MaxShipCount(), "CanAddShip")) {
        node.UpdateString(Text(HasShip() ? "IslandSearch/AddShipToFleet" : "IslandSearch/SelectFirstShipOfFleet"),
                          "AddShipText")
            .UpdateEvent([this] { Stage = EnumIslandSearchStage::Ship; }, "OnAddShip");
    }
}

void IslandSearchManager::UpdateIslandShape(LiveBindingNode& node) {
    node.UpdateInt(RemainingCartography(), "RemainingCartography")
        .UpdateObject(IslandSize, "IslandSize")
        .UpdateObject(MountainSize, "MountainSize")
        .UpdateObject(RiverCount, "RiverCount");
    UpdateFertilities(node);
    UpdateDeposits(node);
    UpdateSpecialOptions(node);

    // A copy of the list, so reversing it for display changes nothing else.
    std::vector<const UnitData*> enemies = EnemyCamp::UnitsOnIsland(Shape().Region, Shape().EnemyMapSize);
    std::ranges::reverse(enemies);
    node.UpdateList(enemies, "EnemyPreviews");
}

void IslandSearchManager::UpdateFertilities(LiveBindingNode& node) {
    const std::vector<IslandOption*> options = Fertilities();
    if (!node.IfUpdateBool(!options.empty(), "HasFertilities")) return;
    // Holds the local list by reference, so the previews must be built before this method returns.
    const auto updatePreview = [&](LiveBindingNode& child, int position) {
        child.UpdateSprite(PreviewIcon(options, position, EnumFertilityMethods::Icon(EnumFertility::None)), "Icon");
    };
    // There are as many previews as places, not as chosen options, so places left to chance are
    // visible too.
    node.UpdateObject(FertilityCount, "FertilityCount")
        .UpdateList(options, "Fertilities")
        .UpdateBool(Shape().FertilityTypeCount > 0, "HasFertilityPreview")
        .UpdateProceduralList(Shape().FertilityTypeCount, updatePreview, "FertilityPreview");
}

void IslandSearchManager::UpdateDeposits(LiveBindingNode& node) {
    const std::vector<IslandOption*> options = Deposits();
    if (!node.IfUpdateBool(!options.empty(), "HasDeposits")) return;
    const MapGeneratorSettings& shape = Shape();
    // The number of spots belongs to the position in the preview, the icon to the chosen option at
    // that position.
    const auto updatePreview = [&](LiveBindingNode& child, int position) {
        child.UpdateSprite(PreviewIcon(options, position, EnumDepositMethods::Icon(EnumDeposit::None)), "Icon")
            .UpdateString(fmt::format("{0}x", shape.DepositSpots(position)), "Text");
    };
    node.UpdateObject(DepositCount, "DepositCount")
        .UpdateObject(DepositSpotCount, "DepositSpotCount")
        .UpdateList(options, "Deposits")
        .UpdateBool(shape.DepositTypeCount > 0, "HasDepositPreview")
        .UpdateProceduralList(shape.DepositTypeCount, updatePreview, "DepositPreview");

    // If both warnings apply, the one about the size is shown.
    const bool isTooSmall = shape.MayBeTooSmallIsland();
    if (node.IfUpdateBool(isTooSmall || shape.MayBeTooFewMountains(), "HasDepositWarning")) {
        node.UpdateString(Text(isTooSmall ? "IslandSearch/WarningDepositIslandSize" : "IslandSearch/WarningDeposit"),
                          "DepositWarning");
    }
}

void IslandSearchManager::UpdateSpecialOptions(LiveBindingNode& node) {
    // A highest level of 0 leaves nothing to choose, so the row is hidden.
    bool hasSpecial = node.IfUpdateBool(HighestKontorLevel() > 0, "KontorLevel");
    if (hasSpecial) {
        const GameEntityData& kontor = *Shape().Kontor();
        node.T("KontorLevel")
            .UpdateObject(KontorLevel)
            .UpdateString(kontor.DisplayName(), "KontorName")
            .UpdateSprite(kontor.Icon(), "Icon");
    }
    // Uses |= and not ||, which would stop at the first visible option and leave the rows after it
    // without an update.
    hasSpecial |= UpdateResearchedOption(node.T("ClearForests"), ClearForests, EnumResearch::ClearIsland);
    hasSpecial |= UpdateResearchedOption(node.T("UnlockCorners"), UnlockCorners, EnumResearch::DiscoveryUnlockCorners);
    hasSpecial |= UpdateResearchedOption(node.T("SquareIslands"), SquareIslands, EnumResearch::SquareIslands);
    // Hides the whole section when none of its four rows is shown.
    node.UpdateBool(hasSpecial, "HasSpecial");
}

}  // namespace rz
