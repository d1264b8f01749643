/*
 * Decides what a field yields to taps and how much damage that takes, from its deposit, its
 * ground, the region and the finished research. GenerateFieldData tries deposit, mountain and
 * water in that order, and each helper answers with nothing where the research is missing. A
 * result of None with threshold 0 marks ground that taps cannot work. IsFieldHarvestable and
 * DamagedField both build on this, so a change here shifts both.
 */
#include "economy/tapping/TapManager.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/content/EnumRegion.h"
#include "core/content/EnumResearch.h"
#include "core/islands/GridField.h"
#include "core/islands/IslandManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/collections/RandomChoice.h"

namespace rz {
namespace {

/// The tap damage that one yield takes.
constexpr int ROCK_THRESHOLD = 360;
constexpr int CLAY_THRESHOLD = 240;
constexpr int FISHING_THRESHOLD = 120;

struct Catch {
    float Weight;
    EnumResource Resource;
};

constexpr std::array<Catch, 6> FishingProbabilities{{
    {0.6f, EnumResource::Fish},
    {0.15f, EnumResource::Shoe},
    {0.1f, EnumResource::Coin},
    {0.05f, EnumResource::Wood},
    {0.05f, EnumResource::Plank},
    {0.05f, EnumResource::Fiber},
}};

struct DepositYield {
    EnumDeposit Deposit;
    EnumResource Raw;
    EnumResource Refined;
    int Threshold = ROCK_THRESHOLD;
};

// Where both goods are the same, TapIngot changes nothing. Keep the array size equal to the number
// of entries: a larger size would leave a blank entry that matches the deposit with value 0.
constexpr std::array<DepositYield, 13> DEPOSIT_YIELDS{{
    {EnumDeposit::Copper, EnumResource::CopperOre, EnumResource::CopperIngot},
    {EnumDeposit::Clay, EnumResource::Clay, EnumResource::Brick, CLAY_THRESHOLD},
    {EnumDeposit::Coal, EnumResource::Coal, EnumResource::Coal},
    {EnumDeposit::Halite, EnumResource::Halite, EnumResource::Salt},
    {EnumDeposit::Iron, EnumResource::IronOre, EnumResource::IronIngot},
    {EnumDeposit::Gold, EnumResource::GoldOre, EnumResource::GoldIngot},
    {EnumDeposit::Marble, EnumResource::Marble, EnumResource::Marble},
    {EnumDeposit::Gemstone, EnumResource::Gemstone, EnumResource::Gemstone},
    {EnumDeposit::Reef, EnumResource::Lobster, EnumResource::Lobster},
    {EnumDeposit::Salpetre, EnumResource::Salpetre, EnumResource::Salpetre},
    {EnumDeposit::SpermWhale, EnumResource::SpermWhale, EnumResource::SpermWhale},
    {EnumDeposit::Lead, EnumResource::LeadOre, EnumResource::LeadIngot},
    {EnumDeposit::Zinc, EnumResource::ZincOre, EnumResource::ZincIngot},
}};

bool Knows(EnumResearch research) {
    return ResearchManager::Instance()->IsResearched(research);
}

std::optional<TapYield> YieldOfDeposit(EnumDeposit deposit) {
    const auto entry = std::ranges::find(DEPOSIT_YIELDS, deposit, &DepositYield::Deposit);
    if (entry == DEPOSIT_YIELDS.end()) return std::nullopt;
    // Marble opens with either research, the other deposits only with TapDeposit.
    const bool isMarbleMason = deposit == EnumDeposit::Marble && Knows(EnumResearch::TapMarmor);
    if (!isMarbleMason && !Knows(EnumResearch::TapDeposit)) return std::nullopt;
    return TapYield{Knows(EnumResearch::TapIngot) ? entry->Refined : entry->Raw, entry->Threshold};
}

std::optional<TapYield> YieldOfMountain(EnumRegion region) {
    if (region == EnumRegion::Normal && Knows(EnumResearch::TapLimestone))
        return TapYield{EnumResource::Limestone, ROCK_THRESHOLD};
    if (region == EnumRegion::HighSeas && Knows(EnumResearch::TapBasalt))
        return TapYield{EnumResource::Basalt, ROCK_THRESHOLD};
    if (region == EnumRegion::Southern && Knows(EnumResearch::TapClay))
        return TapYield{EnumResource::Clay, CLAY_THRESHOLD};
    return std::nullopt;
}

TapYield YieldOfWater(bool splash) {
    if (!Knows(EnumResearch::TapFishing)) return {};
    const EnumResource caught =
        RandomItem(FishingProbabilities, [](const Catch& entry) { return entry.Weight; }).Resource;
    // Coins come only from direct taps: for a splash their weight of 0.1 goes to fish, which rises
    // from 0.6 to 0.7.
    return {splash && caught == EnumResource::Coin ? EnumResource::Fish : caught, FISHING_THRESHOLD};
}

}  // namespace

TapYield TapManager::GenerateFieldData(const GridField* field, bool splash) {
    if (!field) return YieldOfWater(splash);
    // A deposit that is not unlocked falls through, so an iron deposit on a mountain can still
    // give limestone in the normal region if TapLimestone is known.
    if (const auto yield = YieldOfDeposit(field->DepositType)) return *yield;
    if (field->VirtualTileType() == EnumTileType::Mountain) {
        // The region is that of the current island, so the answer holds only for fields there.
        if (const auto yield = YieldOfMountain(IslandManager::CurrentRegion())) return *yield;
    }
    return field->IsOcean() || field->IsRiver ? YieldOfWater(splash) : TapYield{};
}

bool TapManager::IsFieldHarvestable(const GridField* field) {
    // The random catch does not matter here, since no entry of FishingProbabilities is None.
    return GenerateFieldData(field, /*splash=*/false).Resource != EnumResource::None;
}

int TapManager::HarvestStrength() {
    // With a multiplier of 1 a tap does 20 damage, so rock at 360 takes 18 taps, clay at 240 takes
    // 12 and a catch at 120 takes 6.
    return ResearchManager::Instance()->TapDamageMultiplier() * DefaultHarvestStrength;
}

bool TapManager::CanHarvestDeposit(EnumDeposit deposit) {
    return Knows(deposit == EnumDeposit::Marble ? EnumResearch::TapMarmor : EnumResearch::TapDeposit);
}

bool TapManager::HasSplash() {
    return Knows(EnumResearch::TapSplash);
}

}  // namespace rz
