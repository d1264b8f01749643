/*
 * Turns a building record into texts, icons and flags on a LiveBindingNode. Both
 * UpdateLiveBindings overloads and the construction entry start with name, description and icon;
 * the overload with a count then adds the cost, and the entry adds the state of its locks, limits
 * and payment. Texts are looked up under the record's own identifier first and then under the one
 * without a region. Nothing is stored in the record, so a node shows the state at the time of the
 * call and has to be updated again after a change.
 */
#include "core/content/GameEntityData.h"
#include "core/content/ResearchData.h"
#include "core/content/Reskin.h"
#include "core/resources/GlobalResourceManager.h"
#include "foundation/binding/LiveBindingNode.h"
#include "foundation/text/TextOperations.h"
#include "foundation/translation/Trans.h"

namespace rz {
namespace {

constexpr float OPACITY_BUILDABLE = 1;
constexpr float OPACITY_TOO_DEAR = 0.65f;
// The starting value for an entry. It stays for a building that is locked, on its limit or without
// its fertility or deposit, since only the branch that checks the cost replaces it.
constexpr float OPACITY_OUT_OF_REACH = 0.3f;

/// The record's own text, or else the one it shares with its regional variants.
std::string BuildingText(const GameEntityData& record, const std::string& suffix, std::string_view languageCode) {
    std::string text;
    // With the identifier "SiloSouthern" and the suffix "Description", this tries
    // "SiloSouthernDescription" first and falls back to "SiloDescription". A regional variant
    // needs its own text only where it differs.
    if (Trans::TryTranslate("Buildings", record.Identifier + suffix, text, languageCode)) return text;
    return Trans::Translate("Buildings", record.NormalizedIdentifier() + suffix, languageCode);
}

/// Empty for a building that stands on any grass.
std::string_view PlacementNoteKey(const GameEntityData& record) {
    if (record.IsBuiltOnBeach) return "Construction/Description/BeachSpot";
    if (record.IsNotBuiltOnMountain) return "Construction/Description/NotMountain";
    if (record.IsOnlyBuiltOnMountain) return "Construction/Description/MustOnMountain";
    if (record.IsBuiltOnRiver) return "Construction/Description/RiverSpot";
    // Has to come before the two single checks, or a building that accepts both kinds of water
    // would get the ocean note alone. One note is returned at most, so the order of all these
    // lines is a ranking.
    if (record.IsOnlyBuildableNearOcean && record.IsOnlyBuildableNearRiver)
        return "Construction/Description/WaterNearby";
    if (record.IsOnlyBuildableNearOcean) return "Construction/Description/OceanNearby";
    if (record.IsOnlyBuildableNearRiver) return "Construction/Description/RiverNearby";
    return {};
}

void ShowCost(LiveBindingNode& node, std::vector<ResourceItem> cost) {
    node.UpdateBool(!cost.empty(), "HasCost").UpdateList(cost, "Cost");
    // Runs after the full list has gone to "Cost", because it trims the same vector, a copy owned
    // by this function. The lines left keep their whole amount: if 20 are needed and 15 are in
    // stock, the missing line says 20, not 5.
    std::erase_if(cost, [](ResourceItem item) { return GlobalResourceManager::CanPay(item); });
    node.UpdateList(cost, "MissingCost");
}

void ShowUnlockCondition(LiveBindingNode& node, const GameEntityData& record) {
    EnumPopulation tier = record.UnlockTier;
    if (node.IfUpdateBool(record.IsUnlockedByResearch(), "UnlockedByResearch")) {
        // Data is read in this branch only, where UnlockResearch is known to be set. The icon then
        // shows the tier of the research, which may differ from the record's UnlockTier.
        tier = EnumResearchExtensions::Data(record.UnlockResearch)->Population;
    } else {
        node.UpdateInt(record.UnlockAmount, "Value");
    }
    node.UpdateSprite(EnumPopulationExtensions::Icon(tier), "Icon");
}

}  // namespace

std::string GameEntityData::NormalizedIdentifier() const {
    return Remove(Identifier, {"Southern", "Northern"});
}

std::string GameEntityData::DisplayName(std::string_view languageCode) const {
    return BuildingText(*this, "", languageCode);
}

std::string GameEntityData::Description(std::string_view languageCode, bool addModifiers, bool onlyModifiers) const {
    std::string text = onlyModifiers ? "" : BuildingText(*this, "Description", languageCode);
    // With onlyModifiers the text starts empty and the note is all that can be added, so
    // onlyModifiers without addModifiers gives an empty string.
    if (const std::string_view note = PlacementNoteKey(*this); addModifiers && !note.empty()) {
        text += " " + Trans::Translate("Strings", note, languageCode);
    }
    return text;
}

const Sprite* GameEntityData::Icon() const {
    return Reskinned(HumanIcon, OrcIcon);
}

void GameEntityData::UpdateLiveBindings(LiveBindingNode& node) const {
    node.UpdateString(DisplayName(), "Name").UpdateString(Description(), "Description").UpdateSprite(Icon(), "Icon");
}

void GameEntityData::UpdateLiveBindings(int times, LiveBindingNode& node) const {
    UpdateLiveBindings(node);
    std::vector<ResourceItem> cost = Cost();
    // Multiplies the finished cost of one building, so rounding and reductions apply per building:
    // 37 for one makes 111 for three, even where scaling the raw cost first would round
    // differently.
    for (ResourceItem& item : cost) item = item * times;
    ShowCost(node, std::move(cost));
}

void GameEntityData::UpdateLiveBindingsForConstruction(LiveBindingNode& node) const {
    UpdateLiveBindings(node);

    // The entry shows only the first thing that stands in the way.
    const bool isUnlocked = IsUnlocked();
    // A locked building does not count as on its limit, and the test for isUnlocked also spares
    // the lookup of the active island.
    const bool isOnLimit = isUnlocked && (IsOnLimit() || IsOnRegionLimit());
    bool isValidField = true;
    bool canPay = true;
    float opacity = OPACITY_OUT_OF_REACH;
    if (!isUnlocked) {
        ShowUnlockCondition(node.T("Unlocked"), *this);
    } else if (isOnLimit) {
        node.UpdateString("Max 1", "LimitText");
    } else if (FertilityAvailable() && DepositAvailable()) {
        std::vector<ResourceItem> cost = Cost();
        canPay = GlobalResourceManager::CanPay(cost);
        opacity = canPay ? OPACITY_BUILDABLE : OPACITY_TOO_DEAR;
        // The cost goes to the node only when it cannot be paid. The vector is moved away here, so
        // it must not be read after this line.
        if (!canPay) ShowCost(node, std::move(cost));
    } else {
        isValidField = false;
        // At least one of the two is missing in this branch, so an available fertility means that
        // the deposit is missing. When both are missing, the fertility is shown.
        const Sprite* missing = FertilityAvailable() ? EnumDepositMethods::Icon(NeededDeposit)
                                                     : EnumFertilityMethods::Icon(NeededFertility);
        node.UpdateSprite(missing, "ValidField", "Icon");
    }

    // Written on every path, so an entry does not keep flags from an earlier state. The flags of
    // checks that were not reached stay true: a locked building reports CanPay and ValidField as
    // true, with IsBuildable false and an opacity of 0.3. This is why IsBuildable joins all four.
    node.UpdateBool(isOnLimit, "IsOnLimit")
        .UpdateBool(isValidField, "ValidField")
        .UpdateBool(canPay, "CanPay")
        .UpdateBool(isUnlocked, "Unlocked")
        .UpdateBool(canPay && isUnlocked && isValidField && !isOnLimit, "IsBuildable")
        .UpdateFloat(opacity, "Opacity");
}

}  // namespace rz
