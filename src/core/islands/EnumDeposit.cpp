/*
 * Derives a deposit's texts, icon and terrain from its kind, the region and, for coal and marble,
 * the research done. `DepositToTileType` asks `IsMiningDeposit` first, so a change in that rule
 * also moves the deposit to other terrain.
 */
#include "core/islands/EnumDeposit.h"

#include "economy/research/ResearchManager.h"
#include "foundation/translation/Trans.h"
#include "ui/icons/SpriteMappingManager.h"

namespace rz::EnumDepositMethods {
namespace {

bool IsResearched(EnumResearch research) {
    return ResearchManager::Instance()->IsResearched(research);
}

}  // namespace

std::string Name(EnumDeposit deposit, EnumRegion region) {
    // The same northern iron and copper for which `IsMiningDeposit` answers false; iron there uses
    // the key "Deposit/Iron/Open".
    const bool isOpenPit =
        region == EnumRegion::Northern && (deposit == EnumDeposit::Iron || deposit == EnumDeposit::Copper);
    return Trans::Translate("Strings", "Deposit/" + EnumName(deposit) + (isOpenPit ? "/Open" : ""));
}

std::pair<std::string, std::string> NameDescription(EnumDeposit deposit) {
    const std::string key = "Deposit/" + EnumName(deposit);
    return {Trans::Translate("Strings", key + "/SpotName"), Trans::Translate("Strings", key + "/SpotDescription")};
}

const Sprite* Icon(EnumDeposit deposit) {
    return SpriteMappingManager::Instance()->DepositToIcon(deposit);
}

bool IsMiningDeposit(EnumDeposit deposit, EnumRegion region) {
    switch (deposit) {
        case EnumDeposit::Copper:
        case EnumDeposit::Iron: return region != EnumRegion::Northern;
        case EnumDeposit::Coal:
            // Southern coal counts as mined until its research is done, northern coal never does,
            // and coal in any other region always does.
            return region == EnumRegion::Southern ? !IsResearched(EnumResearch::OpenCoalDepositSouthern)
                                                  : region != EnumRegion::Northern;
        case EnumDeposit::Marble: return !IsResearched(EnumResearch::OpenMarbleDeposit);
        case EnumDeposit::Halite:
        case EnumDeposit::Gold:
        case EnumDeposit::Gemstone:
        case EnumDeposit::Lead:
        case EnumDeposit::Zinc: return true;
        default: return false;
    }
}

// Marble gives Mountain before `OpenMarbleDeposit` is researched and Grass afterwards, so an
// answer kept from earlier in the game can be outdated.
EnumTileType DepositToTileType(EnumDeposit deposit, EnumRegion region) {
    if (IsMiningDeposit(deposit, region)) return EnumTileType::Mountain;
    if (deposit == EnumDeposit::Reef || deposit == EnumDeposit::SpermWhale) return EnumTileType::Water;
    return deposit == EnumDeposit::Salpetre ? EnumTileType::Coast : EnumTileType::Grass;
}

}  // namespace rz::EnumDepositMethods
