/*
 * Turns a unit's record into what dialogs show: translated texts, a human or orc sprite, stats,
 * perks, unlock state and price. UnitData::UpdateLiveBindings is the entry point; it calls the
 * other methods and writes their results into one binding node. Names and descriptions are looked
 * up by the unit's enum name, so the "Battle" translations have to use the same spelling. Nothing
 * is stored here: texts, sprites and perks are worked out anew on each call.
 */
#include "core/content/GameEntityData.h"
#include "core/content/Reskin.h"
#include "core/resources/GlobalResourceManager.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/text/DisplayText.h"
#include "foundation/translation/Trans.h"
#include "military/units/UnitData.h"
#include "military/units/UnitPrices.h"
#include "military/units/UnitTexts.h"

namespace rz {
namespace {

void UpdateStat(LiveBindingNode& node, std::string_view glyph, const std::string& value) {
    UIHelper::UpdateMultiIcon(node, {.TextIcon = glyph}).UpdateString(value);
}

// The perk's key doubles as its translation key: "Reach" takes its name from "Reach" and its
// description from "ReachDescription". A key added to Perks() therefore needs both entries.
void UpdatePerk(LiveBindingNode& row, std::string_view perk) {
    row.UpdateString(Trans::Translate("Battle", perk), "Name")
        .UpdateString(Trans::Translate("Battle", std::string(perk) + "Description"), "Description");
}

}  // namespace

std::string UnitData::DisplayName(std::optional<std::string_view> languageCode) const {
    return Trans::Translate("Battle", EnumName(Key), languageCode);
}

std::string UnitData::Description() const {
    return Trans::Translate("Battle", EnumName(Key) + "Description");
}

const Sprite* UnitData::Icon() const {
    return Reskinned(HumanIcon, OrcIcon);
}

const Sprite* UnitData::WeaponIcon() const {
    return Reskinned(HumanWeaponIcon, OrcWeaponIcon);
}

// The order of the candidates is the order in which the perks are listed. The views point to
// string literals, so they stay valid after the record is gone. The four strike rows exclude one
// another: first, last and normal together give TripleStrike, first and last alone give
// DoubleStrike, and first with normal gives just FirstStrike. A unit with nothing but a normal
// strike gets none of them.
std::vector<std::string_view> UnitData::Perks() const {
    const std::pair<bool, std::string_view> candidates[] = {
        {HasArmageddon, "Armageddon"},
        {HasLightningBolt, "LightningBolt"},
        {HasConfusion, "Confusion"},
        {HasSummon, "Summon"},
        {HasBulletproof, "Bulletproof"},
        {HasRevive, "Revive"},
        {HasSupporter, "Supporter"},
        {Ranged, "Reach"},
        {FirstStrike && LastStrike && NormalStrike, "TripleStrike"},
        {FirstStrike && LastStrike && !NormalStrike, "DoubleStrike"},
        {FirstStrike && !LastStrike, "FirstStrike"},
        {LastStrike && !FirstStrike, "LastStrike"},
        {HasSplash, "Splash"},
        {HasFlanking, "Flanking"},
        {HasDefender, "Defender"},
        {HasSpiky, "Spiky"},
        {HasPiercing, "Piercing"},
        {HasCharge, "Charge"},
        {HasArmored, "Armored"},
        {HasRescuer, "Rescuer"},
        {HasEncourage, "Encourage"},
        {HasPillage, "Pillage"},
        {HasBurnout, "Burnout"},
        {HasStalwart, "Stalwart"},
        {HasEvade, "Evade"},
        {HasExplosive, "Explosive"},
        {HasFlying, "Flying"},
        {HasChaoticSpellcasting, "ChaoticSpellcasting"},
    };
    std::vector<std::string_view> perks;
    for (const auto& [applies, key] : candidates) {
        if (applies) perks.push_back(key);
    }
    return perks;
}

void UnitData::UpdateLiveBindings(LiveBindingNode& node) const {
    node.UpdateString(DisplayName(), "Name")
        .UpdateString(Description(), "Description")
        .UpdateSprite(Icon(), "Icon")
        .UpdateSprite(WeaponIcon(), "WeaponIcon");
    UpdateStat(node.T("Health"), UnitTexts::HEART, std::to_string(Health));
    UpdateStat(node.T("MinDamage"), UnitTexts::SWORD, std::to_string(MinDamage));
    UpdateStat(node.T("Accuracy"), UnitTexts::SWORD, Helper::Percentage(Accuracy));

    // UnlockBuilding may be null, for a unit that no building unlocks; the test keeps its name
    // from being read then.
    const std::string unlockText =
        UnlockBuilding ? Trans::TranslateFormat("Strings", "Garrison/UnlockText", UnlockBuilding->DisplayName())
                       : Trans::Translate("Strings", "Garrison/UnlockText/Never");
    node.UpdateBool(FirstStrike, "AttacksAtFirstStrike")
        .UpdateBool(NormalStrike, "AttacksAtNormalStrike")
        .UpdateBool(LastStrike, "AttacksAtLastStrike")
        .UpdateBool(HasSplash, "HasSplash")
        .UpdateBool(HasFlanking, "HasFlanking")
        .UpdateBool(Ranged, "IsRanged")
        .UpdateBool(IsBoss, "IsBoss")
        .UpdateList(Perks(), UpdatePerk, "Perks")
        .UpdateBool(MercenariesUnlocked(), "MercenariesUnlocked")
        .UpdateString(unlockText, "UnlockText")
        .UpdateBool(GlobalResourceManager::CanPay(Cost), "CanPay");
    // "CanPay" above judges the price as a whole, while this call adds the single items and those
    // that are missing.
    UnitPrices::UpdateLiveBindings(node, Cost);
}

}  // namespace rz
