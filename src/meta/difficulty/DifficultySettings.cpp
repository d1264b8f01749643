/*
 * Builds the values of each difficulty preset, compares two sets of settings and converts them to
 * and from JSON. Two tables pair the saved names with member pointers, so that writing and loading
 * walk the same list and cannot drift apart. The constructor also serves loading, as the source of
 * a value that a save may lack.
 */
#include "meta/difficulty/DifficultySettings.h"

#include "foundation/json/JsonExtensions.h"
#include "meta/SavedEnums.h"

namespace rz {
namespace {

// The members in their saved order. The palace modifier came later and has a rule of its own.
constexpr std::pair<std::string_view, Rational DifficultySettings::*> MODIFIERS[] = {
    {"ConsumptionModifier", &DifficultySettings::ConsumptionModifier},
    {"CreativityModifier", &DifficultySettings::CreativityModifier},
    {"CampSizeModifier", &DifficultySettings::CampSizeModifier},
    {"RegionCrossingTimeModifier", &DifficultySettings::RegionCrossingTimeModifier},
    {"BuildingRefundRate", &DifficultySettings::BuildingRefundRate},
    {"ShipRefundRate", &DifficultySettings::ShipRefundRate},
    {"MoveBuildingsCost", &DifficultySettings::MoveBuildingsCost},
};

// Comparing, writing and loading all loop over this table, so a switch added here is covered by
// all three. A new modifier needs more: IsEqual names each of them by hand.
constexpr std::pair<std::string_view, bool DifficultySettings::*> SWITCHES[] = {
    {"HasBuildingRefund", &DifficultySettings::HasBuildingRefund},
    {"HasShipRefund", &DifficultySettings::HasShipRefund},
    {"CanMoveBuildings", &DifficultySettings::CanMoveBuildings},
    {"BattlePreview", &DifficultySettings::BattlePreview},
    {"BattleHints", &DifficultySettings::BattleHints},
};

}  // namespace

DifficultySettings::DifficultySettings(EnumDifficulty difficulty) : Difficulty(difficulty) {
    // A case sets only what differs from the member defaults in the class. Hard, None and Custom
    // reach the default branch and keep those: modifiers of 1, refund rates of 0 and every switch
    // off.
    switch (difficulty) {
        case EnumDifficulty::Easy:
            ConsumptionModifier = CampSizeModifier = PalaceUpgradeCostModifier = Rational(1, 2);
            CreativityModifier = Rational(5, 4);
            RegionCrossingTimeModifier = Rational(1, 4);
            BuildingRefundRate = ShipRefundRate = Rational::one;
            MoveBuildingsCost = Rational::zero;
            HasBuildingRefund = HasShipRefund = CanMoveBuildings = BattleHints = BattlePreview = true;
            break;
        // Creativity stays at 1 and BattlePreview stays off. MoveBuildingsCost also keeps its
        // default of 1, so buildings can be moved, but for their full coin cost.
        case EnumDifficulty::Medium:
            ConsumptionModifier = CampSizeModifier = PalaceUpgradeCostModifier = Rational(3, 4);
            RegionCrossingTimeModifier = Rational(1, 2);
            BuildingRefundRate = ShipRefundRate = Rational(1, 2);
            HasBuildingRefund = HasShipRefund = CanMoveBuildings = BattleHints = true;
            break;
        case EnumDifficulty::VeryHard:
            ConsumptionModifier = CampSizeModifier = PalaceUpgradeCostModifier = Rational(5, 4);
            CreativityModifier = Rational(3, 4);
            RegionCrossingTimeModifier = Rational(3, 2);
            break;
        default: break;
    }
}

bool DifficultySettings::IsEqual(const DifficultySettings& other) const {
    for (const auto& [name, member] : SWITCHES) {
        if (this->*member != other.*member) return false;
    }
    // The loop above has already returned if a switch differs, so testing the switches of this
    // side covers both. With refunds off on both sides, building rates of 1/2 and 1 still count as
    // equal. With refunds on they do not.
    return Difficulty == other.Difficulty && ConsumptionModifier == other.ConsumptionModifier &&
           CreativityModifier == other.CreativityModifier && CampSizeModifier == other.CampSizeModifier &&
           RegionCrossingTimeModifier == other.RegionCrossingTimeModifier &&
           PalaceUpgradeCostModifier == other.PalaceUpgradeCostModifier &&
           (!HasBuildingRefund || BuildingRefundRate == other.BuildingRefundRate) &&
           (!HasShipRefund || ShipRefundRate == other.ShipRefundRate) &&
           (!CanMoveBuildings || MoveBuildingsCost == other.MoveBuildingsCost);
}

void DifficultySettings::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "Difficulty", Difficulty);
    for (const auto& [name, member] : MODIFIERS) WritePropertyNameAndValue(writer, name, this->*member);
    WritePropertyNameAndValue(writer, "PalaceUpgradeCostModifier", PalaceUpgradeCostModifier);
    for (const auto& [name, member] : SWITCHES) WritePropertyNameAndValue(writer, name, this->*member);
}

void DifficultySettings::LoadFromJson(const JsonValue& json) {
    const auto difficulty = AsValueCast<EnumDifficulty>(json, "Difficulty");
    // The number is checked before it is stored, because the palace fallback below builds a preset
    // from it.
    RequireDefined(difficulty);
    Difficulty = difficulty;
    // A switch that the save lacks is read as off.
    for (const auto& [name, member] : SWITCHES) this->*member = AsValue(json, name, false);
    for (const auto& [name, member] : MODIFIERS) this->*member = AsRational(json, name);
    // A save without this modifier takes it from the preset of its own difficulty: 1/2 for Easy,
    // 5/4 for VeryHard and 1 for Custom. Difficulty must therefore be loaded first.
    PalaceUpgradeCostModifier =
        AsRational(json, "PalaceUpgradeCostModifier", DifficultySettings(Difficulty).PalaceUpgradeCostModifier);
}

}  // namespace rz
