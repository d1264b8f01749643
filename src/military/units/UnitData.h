#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/EnumPopulation.h"
#include "core/content/EnumResearch.h"
#include "core/resources/ResourceItem.h"
#include "foundation/collections/ListWithDictionaryItem.h"
#include "meta/ascension/EnumCustodian.h"
#include "military/units/CampRequirement.h"
#include "military/units/EnumAttackStage.h"
#include "military/units/EnumUnit.h"
#include "platform/base/Numbers.h"

namespace rz {

class GameEntityData;
class LiveBindingNode;
struct Sprite;

/// The authored record of a kind of soldier, orc or boss.
class UnitData final : public ListWithDictionaryItemAsset<EnumUnit> {
public:
    /// One of these must stand on some island before the type can be trained or hired.
    const GameEntityData* UnlockBuilding = nullptr;
    /// With None the type is never available to the player.
    EnumPopulation UnlockPopulation = EnumPopulation::None;
    /// For the content's own bookkeeping; no rule depends on it.
    EnumResearch UnlockResearch = EnumResearch::None;
    EnumCustodian UnlockCustodian = EnumCustodian::None;
    /// The player's type that bribed orcs of this type turn into under the custodian BribeConversion.
    EnumUnit RelatedUnit = EnumUnit::None;
    bool IsAvailableForPlayer = false;
    bool HasMercenaries = false;

    const Sprite* HumanIcon = nullptr;
    const Sprite* HumanWeaponIcon = nullptr;
    const Sprite* OrcIcon = nullptr;
    const Sprite* OrcWeaponIcon = nullptr;

    int Health = 40;
    /// The place in the battle line: lower values are struck first and strike later.
    int DefensePriority = 0;
    /// The place in the garrison's lists.
    int UnlockOrderValue = 10000;
    /// The damage of a blow whose accuracy roll fails.
    int MinDamage = 15;
    float Accuracy = 0.8f;
    int Tier = 0;
    bool Ranged = false;
    bool FirstStrike = false;
    bool NormalStrike = true;
    bool LastStrike = false;

    bool HasSplash = false;               ///< Damage left after a kill passes on to the next unit.
    bool HasFlanking = false;             ///< Goes for the frailest stacks instead of the front line.
    bool HasArmored = false;              ///< Takes a third of ranged damage.
    bool HasPiercing = false;             ///< Also hits every stack behind the target.
    bool HasCharge = false;               ///< Also hits the stacks behind the target, up to the first defender.
    bool HasSpiky = false;                ///< Hurts those who hit it in melee.
    bool HasSupporter = false;            ///< Never strikes, and has a limit of its own in an attack.
    bool HasEncourage = false;            ///< Each unit shortens the siege by a minute.
    bool HasDefender = false;             ///< Stops charges, and shields the back line from flanking melee.
    bool HasRescuer = false;              ///< Carries the fallen off the field.
    bool HasArmageddon = false;           ///< Wears down everyone else's health each round.
    bool HasLightningBolt = false;        ///< Destroys the player's strongest stack each round.
    bool HasConfusion = false;            ///< Makes the player's units strike last.
    bool HasSummon = false;               ///< Calls in militia each round.
    bool HasBulletproof = false;          ///< Takes no ranged damage.
    bool HasRevive = false;               ///< Raises half of the camp's dead each round.
    bool HasPillage = false;              ///< Each unit raises the coin loot by a hundredth.
    bool HasBurnout = false;              ///< A tenth of the survivors is lost after the battle.
    bool HasStalwart = false;             ///< Takes a fixed amount off every blow.
    bool HasEvade = false;                ///< Is barely touched by blows without splash.
    bool HasExplosive = false;            ///< Takes a melee attacker along when it dies.
    bool HasFlying = false;               ///< Out of the way of piercing and charges, and flanked last.
    bool HasChaoticSpellcasting = false;  ///< Damages every camp stack each round, by luck.

    /// The price of one mercenary, and of bribing one unit.
    std::vector<ResourceItem> Cost;
    bool IsBoss = false;
    /// Cartography for each unit killed or bribed.
    int CarthographyLoot = 0;
    /// Militia that a barracks uses up to train one unit.
    int MilitaCost = 0;
    /// The weight of one unit in a camp's budget and in the length of a siege.
    int CampCost = 1;
    std::vector<CampRequirement> CampRequirements;

    [[nodiscard]] EnumUnit Identifier() const { return Key; }
    [[nodiscard]] int MaxDamage() const { return 2 * MinDamage; }
    /// What that many units weigh in a camp's budget and in the length of a siege.
    [[nodiscard]] int Strength(int count) const { return Saturate(std::int64_t{count} * CampCost); }
    [[nodiscard]] bool HasAttack() const { return FirstStrike || NormalStrike || LastStrike; }
    [[nodiscard]] bool AttacksAt(EnumAttackStage stage) const;

    /// Whether the type exists for the player with the content packs and custodians in force.
    [[nodiscard]] bool IsAvailable() const;
    [[nodiscard]] bool BarracksUnlocked() const;
    [[nodiscard]] bool MercenariesUnlocked() const;
    [[nodiscard]] std::vector<ResourceItem> BribeCost() const;

    /// The last entry of the region, else the last general one; without either the type is placed nowhere.
    [[nodiscard]] CampRequirement RequirementsForIsland(EnumRegion region) const;
    /// `totalCount` is the camp's unit budget.
    [[nodiscard]] bool CanBeInCamp(EnumRegion region, int islandSize, int totalCount, bool hasBoss) const;
    [[nodiscard]] bool CanBeOnIsland(EnumRegion region, int islandSize) const;
    [[nodiscard]] bool CanBeBossForIsland(EnumRegion region, int islandSize) const;

    /// In the given language, or the current one.
    [[nodiscard]] std::string DisplayName(std::optional<std::string_view> languageCode = std::nullopt) const;
    [[nodiscard]] std::string Description() const;
    [[nodiscard]] const Sprite* Icon() const;
    [[nodiscard]] const Sprite* WeaponIcon() const;
    /// The text keys of the type's traits, the most dangerous first.
    [[nodiscard]] std::vector<std::string_view> Perks() const;
    /// Writes the unit card.
    void UpdateLiveBindings(LiveBindingNode& node) const;
};

}  // namespace rz
