/*
 * Fills the garrison's table of units, one entry for each "Unit" record. ReadUnits adds the entry,
 * sets its key and passes it through helpers that each read one group of fields: recruiting,
 * fighting, traits and camps. The helpers write to separate fields and do not look at each other's
 * results, so a new field can go into whichever group suits it.
 */
#include "app/content/ContentReading.h"
#include "military/garrison/GarrisonManager.h"
#include "military/units/UnitData.h"

namespace rz {
namespace {

// Looks up two pairs of pictures under the same name, one for the figure and one for the weapon.
// The key must be set before this is called.
void FindPictures(UnitData& unit) {
    const Looks figure = Looks::Of("unit", EnumName(unit.Key));
    const Looks weapon = Looks::Of("weapon", EnumName(unit.Key));
    unit.HumanIcon = figure.Human;
    unit.OrcIcon = figure.Orc;
    unit.HumanWeaponIcon = weapon.Human;
    unit.OrcWeaponIcon = weapon.Orc;
}

// The conditions for unlocking a unit stand beside its costs. CampCost is a separate value and is
// read with the camp rules.
void ReadRecruiting(FieldReader& fields, UnitData& unit) {
    RZ_READ(fields, unit, UnlockBuilding);
    RZ_READ(fields, unit, UnlockPopulation);
    RZ_READ(fields, unit, UnlockResearch);
    RZ_READ(fields, unit, UnlockCustodian);
    RZ_READ(fields, unit, UnlockOrderValue);
    RZ_READ(fields, unit, IsAvailableForPlayer);
    RZ_READ(fields, unit, HasMercenaries);
    RZ_READ(fields, unit, MilitaCost);
    RZ_READ(fields, unit, Cost);
}

void ReadFighting(FieldReader& fields, UnitData& unit) {
    RZ_READ(fields, unit, Tier);
    RZ_READ(fields, unit, Health);
    RZ_READ(fields, unit, MinDamage);
    RZ_READ(fields, unit, Accuracy);
    RZ_READ(fields, unit, DefensePriority);
    RZ_READ(fields, unit, Ranged);
    RZ_READ(fields, unit, FirstStrike);
    RZ_READ(fields, unit, NormalStrike);
    RZ_READ(fields, unit, LastStrike);
}

// Each trait is a field of its own, not an entry in a list, so a new trait needs a member in
// UnitData and a line here.
void ReadTraits(FieldReader& fields, UnitData& unit) {
    RZ_READ(fields, unit, HasSplash);
    RZ_READ(fields, unit, HasFlanking);
    RZ_READ(fields, unit, HasArmored);
    RZ_READ(fields, unit, HasPiercing);
    RZ_READ(fields, unit, HasCharge);
    RZ_READ(fields, unit, HasSpiky);
    RZ_READ(fields, unit, HasSupporter);
    RZ_READ(fields, unit, HasEncourage);
    RZ_READ(fields, unit, HasDefender);
    RZ_READ(fields, unit, HasRescuer);
    RZ_READ(fields, unit, HasArmageddon);
    RZ_READ(fields, unit, HasLightningBolt);
    RZ_READ(fields, unit, HasConfusion);
    RZ_READ(fields, unit, HasSummon);
    RZ_READ(fields, unit, HasBulletproof);
    RZ_READ(fields, unit, HasRevive);
    RZ_READ(fields, unit, HasPillage);
    RZ_READ(fields, unit, HasBurnout);
    RZ_READ(fields, unit, HasStalwart);
    RZ_READ(fields, unit, HasEvade);
    RZ_READ(fields, unit, HasExplosive);
    RZ_READ(fields, unit, HasFlying);
    RZ_READ(fields, unit, HasChaoticSpellcasting);
}

// Says how a unit may turn up in camps. The other helpers read flat fields only; this one also
// reads a list of rows.
void ReadCampRules(FieldReader& fields, UnitData& unit) {
    RZ_READ(fields, unit, RelatedUnit);
    RZ_READ(fields, unit, IsBoss);
    RZ_READ(fields, unit, CarthographyLoot);
    RZ_READ(fields, unit, CampCost);
    // Each row becomes one rule that joins a region with bounds for camp and island size. No field
    // is required, so a row need only give the limits that matter to it.
    fields.ReadRows("CampRequirements", unit.CampRequirements, [](CampRequirement& rule, FieldReader& row) {
        RZ_READ(row, rule, Region);
        RZ_READ(row, rule, MinCampSize);
        RZ_READ(row, rule, MaxCampSize);
        RZ_READ(row, rule, MinIslandSize);
        RZ_READ(row, rule, MaxIslandSize);
        RZ_READ(row, rule, PreventInBossCamp);
        RZ_READ(row, rule, IsNotAvailableInThisRegion);
    });
}

}  // namespace

void ReadUnits(const ContentReading& reading) {
    auto& table = reading.Managers.Require<GarrisonManager>().Units;
    reading.ReadEach<EnumUnit>("Unit", [&](EnumUnit key, FieldReader& fields) {
        UnitData& unit = table.Add();
        unit.Key = key;
        // Comes after the key is set, because the pictures are found by the key's name.
        FindPictures(unit);
        ReadRecruiting(fields, unit);
        ReadFighting(fields, unit);
        ReadTraits(fields, unit);
        ReadCampRules(fields, unit);
    });
}

}  // namespace rz
