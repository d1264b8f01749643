#pragma once

#include "platform/base/Enum.h"

namespace rz {

class UnitData;

/// Every kind of soldier (1 to 39), orc (101 to 127) and boss (from 200). Saved as its integer.
RZ_ENUM(EnumUnit, None = 0, Militia = 1, Recruit = 2, Cavalry = 3, ShieldBearer = 4, Knight = 5, Cuirassier = 6,
        Squire = 7, Berserker = 8, CompositeBowArcher = 9, Musketeer = 10, GlaiveWarrior = 11, Pikeman = 17,
        RangedMilitia = 19, Archer = 20, LongbowArcher = 21, CrossbowArcher = 22, Cannoneer = 23, Drummer = 30,
        FieldSurgeon = 31, Pillager = 32, Tank = 33, Runner = 34, Blaster = 35, Assassin = 36, Apprentice = 37,
        Adept = 38, Archmage = 39, OrcMilitia = 101, OrcRecruit = 102, OrcCavalry = 103, OrcShieldBearer = 104,
        OrcKnight = 105, OrcCuirassier = 106, OrcBerserker = 108, OrcCompositeBowArcher = 109, OrcMusketeer = 111,
        OrcGlaiveWarrior = 112, OrcPikeman = 117, OrcRangedMilitia = 119, OrcArcher = 120, OrcLongbowArcher = 121,
        OrcCrossbowArcher = 122, OrcCannoneer = 123, OrcTank = 124, OrcRunner = 125, OrcBlaster = 126,
        OrcAssassin = 127, OrcBossBula = 200, OrcBossAguk = 201, OrcBossMazoga = 202, OrcBossDurgash = 203,
        OrcBossDurz = 204, OrcBossHork = 205, OrcBossKulTan = 206, OrcBossZrall = 207, OrcBossKrashek = 208,
        OrcBossSelzok = 209, OrcBossSaukron = 210, OrcBossNurZhel = 211);

namespace EnumUnitExtension {

/// The authored record of a unit type. Throws for a type without one.
[[nodiscard]] const UnitData* Data(EnumUnit unit);

}  // namespace EnumUnitExtension

}  // namespace rz
