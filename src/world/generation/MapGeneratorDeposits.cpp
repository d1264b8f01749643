/*
 * Chooses which deposits an island gets and gives each a random field that suits it. The types are
 * settled first, then `DepositSites` scans the grid once and hands out fields, striking from its
 * lists whatever a placed deposit rules out. This relies on finished mountains and heights, and it
 * must precede the rivers, which avoid the fields marked here. A deposit that finds no field left
 * is skipped, so an island can end up with fewer than its settings ask for.
 */
#include "core/content/RegionData.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "economy/research/ResearchManager.h"
#include "foundation/TypeExtensions.h"
#include "platform/system/Log.h"
#include "world/generation/MapGenerator.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/map/tiles/NeighbourMask.h"

namespace rz {
namespace {

// The y coordinate grows upwards, so the field below has the smaller y.
constexpr Vec2i ABOVE{0, 1};
constexpr Vec2i BELOW{0, -1};
/// How far from buildable land a deposit in the sea may lie.
constexpr int SEA_DEPOSIT_RANGE = 3;

/// The fields that are still free for each kind of deposit.
class DepositSites {
public:
    explicit DepositSites(const Island& island) : Region(island.Region()) {
        // The lists may overlap: a meadow field by the sea can be in both `Grass` and `Beach`.
        for (GridField* field : island.GridList) {
            if (field->CanBeMiningDeposit()) Mountain.push_back(field);
            if (SuitsMarble(*field)) Marble.push_back(field);
            if (SuitsGrassDeposit(*field)) Grass.push_back(field);
            if (IsInMeadow(*field) && field->IsNextToOcean()) Beach.push_back(field);
            if (SuitsSeaDeposit(*field)) Water.push_back(field);
        }
    }

    /// A random field for the deposit, which no later one gets; null when there is none left.
    GridField* Take(EnumDeposit deposit) {
        std::vector<GridField*>& sites = SitesFor(deposit);
        GridField* field = nullptr;
        if (!TryRandomRemove(sites, field)) return nullptr;
        // The draw removed the field from its own list only, and the others could still offer it
        // to a later deposit.
        for (auto* others : {&Mountain, &Marble, &Grass, &Beach}) std::erase(*others, field);
        // Without the mountain rule marble lies in the meadow, and the fields above and below it
        // need no protection.
        if (!MarbleNeedsMountain) return field;

        // A quarry stands on the field below its marble face, so that field must stay free.
        if (&sites == &Marble) {
            // The lists are told apart by address, not by content. Marble at (5, 8) takes (5, 7)
            // out of both grass lists; a neighbour beyond the map is null and matches nothing.
            for (auto* others : {&Grass, &Beach}) std::erase(*others, field->GetNeighbour(BELOW));
        } else if (&sites == &Grass || &sites == &Beach) {
            // The same rule seen from the other side: a deposit at (5, 7) would block the quarry
            // for marble at (5, 8).
            std::erase(Marble, field->GetNeighbour(ABOVE));
        }
        return field;
    }

private:
    static bool IsInMeadow(const GridField& field) {
        return field.Type == EnumTileType::Grass && field.NeighbourTypeMask(EnumTileType::Grass) != 0;
    }

    /// The northern rim of a plateau is too narrow.
    static bool SuitsGrassDeposit(const GridField& field) {
        if (field.Type != EnumTileType::Mountain) return field.IsGrass();
        return field.IsGrass() && (field.NeighbourTypeMask(EnumTileType::Mountain) & NeighbourMask::UP) != 0;
    }

    static bool SuitsSeaDeposit(const GridField& field) {
        // The field must not touch land, yet buildable grass must lie within range, so both the
        // shallows and the far sea drop out.
        return field.IsOcean() && !field.IsNextToLand() &&
               AnyF(field.GetNeighbours(SEA_DEPOSIT_RANGE, 1),
                    [](const GridField* near) { return near->IsBuildableGrass(); });
    }

    [[nodiscard]] bool SuitsMarble(const GridField& field) const {
        if (!MarbleNeedsMountain) return IsInMeadow(field);
        const GridField* below = field.GetNeighbour(BELOW);
        return field.CanBeMiningDeposit() && below && below->IsBuildableGrass();
    }

    std::vector<GridField*>& SitesFor(EnumDeposit deposit) {
        // Marble has its own list, so it is picked out before the region's tile type is asked for.
        if (deposit == EnumDeposit::Marble) return Marble;
        switch (EnumDepositMethods::DepositToTileType(deposit, Region)) {
            case EnumTileType::Grass: return Grass;
            case EnumTileType::Water: return Water;
            case EnumTileType::Coast: return Beach;
            default: return Mountain;
        }
    }

    EnumRegion Region;
    // Read once for the whole run, before the constructor's body sorts the fields by it.
    bool MarbleNeedsMountain = !ResearchManager::Instance()->IsResearched(EnumResearch::OpenMarbleDeposit);
    std::vector<GridField*> Mountain;
    std::vector<GridField*> Marble;
    std::vector<GridField*> Grass;
    std::vector<GridField*> Beach;
    std::vector<GridField*> Water;
};

/// Those that were asked for in the region's order, then others by chance.
std::vector<EnumDeposit> ChooseTypes(const MapGeneratorSettings& settings, const RegionData& region) {
    auto offered = SelectF(region.AvailableDeposits(), [](const RegionDepositData& entry) { return entry.Deposit; });
    // A requested deposit that the region does not offer is dropped here without notice.
    auto wanted = WhereF(offered, [&](EnumDeposit deposit) { return settings.DepositPool.Contains(deposit); });
    std::vector<EnumDeposit> chosen;
    while (std::ssize(chosen) < settings.DepositTypeCount && !offered.empty()) {
        // Wanted types are taken from the front, so if there are more of them than
        // `DepositTypeCount`, the last in the region's order are left out.
        const EnumDeposit pick = wanted.empty() ? RandomItem(offered) : wanted.front();
        if (pick == EnumDeposit::None) Log::Error("Tried to pick EnumDeposit.None!");
        // Striking the pick from both lists keeps the chosen types distinct and brings the loop to
        // an end.
        std::erase(offered, pick);
        std::erase(wanted, pick);
        chosen.push_back(pick);
    }
    return chosen;
}

}  // namespace

void MapGenerator::GenerateDeposits() {
    if (Settings().DepositTypeCount < 1) return;
    std::vector<EnumDeposit> deposits = ChooseTypes(Settings(), *Island->RegionData());
    // An empty list must not get past this point, because its size is the divisor for the extras
    // below.
    if (deposits.empty()) {
        Log::Error("No deposits chosen!");
        return;
    }

    // Every type gets its first field before any gets a second.
    std::vector<EnumDeposit> extras;
    // Extras go round the types in turn: with three types and four extras, the first type gets two
    // and the others one each.
    for (int i = 0; i < Settings().DepositExtraCount; ++i) extras.push_back(deposits[i % deposits.size()]);
    Shuffle(extras);
    // Appending after the shuffle keeps the first field of each type ahead of all extras when
    // sites run short.
    AddRange(deposits, extras);

    DepositSites sites(*Island);
    for (const EnumDeposit deposit : deposits) {
        GridField* field = sites.Take(deposit);
        if (!field) continue;
        if (deposit == EnumDeposit::None) Log::Error("Tried to place EnumDeposit.None!");
        field->DepositType = deposit;
    }
}

}  // namespace rz
