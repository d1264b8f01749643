/*
 * Checks the battle rules with small armies of invented units whose results can be worked out by
 * hand. Define writes a unit record into the GarrisonManager, Muster turns two lists of stacks
 * into a battle, and Strike or Fight runs one turn or the whole of it. WorstCase and BestCase,
 * seen from the attacking army, fix the luck so that the numbers are exact; Normal draws from the
 * random generator. Unit records and active perks are shared state, so each battle overwrites the
 * records of the one before and perks stay until they are changed.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/clock/GameTimeManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/binding/LiveBindingManager.h"
#include "meta/ascension/AscensionManager.h"
#include "military/battle/BattleManager.h"
#include "military/battle/BattleResult.h"
#include "military/garrison/GarrisonManager.h"
#include "platform/scene/Scene.h"
#include "platform/system/RandomGenerator.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using enum EnumBattleResultCase;
using testing::ElementsAre;
using U = UnitData;

/// A stack of a made-up type. A hit deals twice `Damage`, a miss `Damage`.
struct Stack {
    // Health and Damage are per unit, so a stack strikes Count separate blows.
    int Count = 1;
    int Health = 10;
    int Damage = 0;
    std::vector<bool UnitData::*> Traits;
    int Line = 0;
};

/// One unit that survives any single blow.
Stack Wall(std::vector<bool UnitData::*> traits = {}, int health = 1000, int line = 0) {
    return {1, health, 0, std::move(traits), line};
}

// The values keep the order of the stacks, so expected lists are written in the order of the
// line-up.
std::vector<int> Each(const std::vector<BattleUnit>& side, int BattleUnit::*field) {
    std::vector<int> values;
    for (const BattleUnit& stack : side) values.push_back(stack.*field);
    return values;
}

std::vector<int> Losses(const std::vector<BattleUnit>& side) {
    return Each(side, &BattleUnit::UnitLostCount);
}

class BattleRules : public EngineTest {
protected:
    BattleRules() {
        SceneObject& managers = Scene::Root().AddChild("Managers");
        managers.AddComponent<LiveBindingManager>();
        managers.AddComponent<GameTimeManager>();
        managers.AddComponent<ResearchManager>();
        managers.AddComponent<AscensionManager>();
        managers.AddComponent<GarrisonManager>();
        Define(EnumUnit::OrcMilitia, {.Health = 1, .Line = -2});
        Define(EnumUnit::OrcRangedMilitia, {.Health = 1, .Line = -1});
    }

    BattleUnit Define(EnumUnit type, const Stack& stack) {
        UnitData*& record = Records[type];
        // The record belongs to the manager and the map keeps only its address, so that address
        // has to stay valid while more records are added. Defining the same type again reuses the
        // record.
        if (!record) record = &GarrisonManager::Instance()->Units.Add();
        *record = UnitData();
        // The record was just reset, so no trait from an earlier case carries over into this one.
        record->Key = type;
        record->Health = stack.Health;
        record->MinDamage = stack.Damage;
        record->DefensePriority = stack.Line;
        // With 1 per unit, the loot of a battle simply counts the fallen enemies.
        record->CarthographyLoot = 1;
        for (const auto trait : stack.Traits) record->*trait = true;
        // A unit strikes in the normal stage unless it has a stage of its own.
        record->NormalStrike = !record->FirstStrike && !record->LastStrike;

        BattleUnit unit(type, stack.Count);
        unit.CurrentHealth = stack.Health;
        return unit;
    }

    // Each stack gets the next unit type, counted up from one start for the army and another for
    // the camp. Stacks of one side therefore have separate records even if they look alike. Finish
    // with a battle before mustering the next, because the types are the same again.
    BattleResult Muster(const std::vector<Stack>& army, const std::vector<Stack>& camp) {
        BattleResult battle;
        int own = ToInt(EnumUnit::Militia);
        int enemy = ToInt(EnumUnit::OrcRecruit);
        for (const Stack& stack : army) battle.AttackingUnits.push_back(Define(EnumUnit{own++}, stack));
        for (const Stack& stack : camp) battle.DefendingUnits.push_back(Define(EnumUnit{enemy++}, stack));
        return battle;
    }

    BattleResult Fight(const std::vector<Stack>& army, const std::vector<Stack>& camp, EnumBattleResultCase luck) {
        BattleResult battle = Muster(army, camp);
        battle.ExecuteBattle(luck);
        return battle;
    }

    /// One turn of a single stack, whose blows all hit unless `luck` says otherwise.
    BattleResult Strike(const Stack& striker, const std::vector<Stack>& camp, EnumBattleResultCase luck = BestCase) {
        BattleResult battle = Muster({striker}, camp);
        // The luck is set by hand because Attack is called directly, without ExecuteBattle.
        battle.ResultCase = luck;
        EXPECT_TRUE(battle.Attack(std::array{&battle.AttackingUnits[0]}, battle.DefendingUnits, false));
        return battle;
    }

    static AscensionManager& Perks() { return *AscensionManager::Instance(); }

    std::map<EnumUnit, UnitData*> Records;
};

TEST_F(BattleRules, OneBlowDealsWhatTheTraitsOfBothSidesAllow) {
    struct Case {
        const char* Name;
        int Damage;
        std::vector<bool UnitData::*> Traits;
        std::vector<Stack> Camp;
        std::vector<int> Dealt;
        EnumBattleResultCase Luck = BestCase;
    };
    // The defender covers the ranged stack and the boss. A melee flanker therefore has to choose
    // between 900 and 800 health and takes the 800, while arrows still reach the ranged stack with
    // 100.
    const std::vector<Stack> shieldedLine = {Wall({&U::HasDefender}, 900), Wall({&U::Ranged}, 100),
                                             Wall({&U::IsBoss}, 200), Wall({}, 800)};
    // The numbers are damage dealt to each camp stack. A blow of 25 hits for 50: without splash it
    // fells one unit of 10 health and the rest is lost, with splash it deals 30 to the first stack
    // and 20 to the next. Armour leaves a third of a shot, 90 / 3 = 30. Stalwart leaves a tenth,
    // 10 of a hit and 5 of a miss. Piercing drops by a third part at each armour, 90, 30, 10, and
    // passes a flying stack without loss.
    const Case cases[] = {
        {"the front line is struck first", 10, {}, {Wall({}, 100, 5), Wall({}, 1000, 1)}, {0, 20}},
        {"a miss deals half", 10, {}, {Wall()}, {10}, WorstCase},
        {"the excess is lost without splash", 25, {}, {{3, 10}, Wall()}, {10, 0}},
        {"splash goes on to the next stack", 25, {&U::HasSplash}, {{3, 10}, Wall()}, {30, 20}},
        {"armour against arrows", 45, {&U::Ranged}, {Wall({&U::HasArmored})}, {30}},
        {"armour against melee", 45, {}, {Wall({&U::HasArmored, &U::HasBulletproof})}, {90}},
        {"bulletproof", 45, {&U::Ranged}, {Wall({&U::HasBulletproof})}, {0}},
        {"stalwart against a hit", 50, {}, {Wall({&U::HasStalwart})}, {10}},
        {"stalwart against a miss", 50, {}, {Wall({&U::HasStalwart})}, {5}, WorstCase},
        {"stalwart always takes 2", 50, {&U::Ranged}, {Wall({&U::HasStalwart, &U::HasBulletproof})}, {2}},
        {"evade", 50, {}, {Wall({&U::HasEvade})}, {2}},
        {"splash cannot be evaded", 50, {&U::HasSplash}, {Wall({&U::HasEvade})}, {100}},
        {"piercing is weakened by each armour",
         45,
         {&U::Ranged, &U::HasPiercing},
         {Wall(), Wall({&U::HasArmored}), Wall({&U::HasFlying}), Wall({&U::HasArmored}), Wall({&U::HasEvade})},
         {90, 30, 0, 10, 10}},
        {"a charge ends at a defender",
         10,
         {&U::HasCharge},
         {Wall(), Wall({&U::HasStalwart}), Wall({&U::HasFlying}), Wall({&U::HasDefender}), Wall()},
         {20, 20, 0, 20, 0}},
        {"a charge into a defender", 10, {&U::HasCharge}, {Wall({&U::HasDefender}), Wall()}, {20, 0}},
        {"flanking takes the frailest on the ground",
         10,
         {&U::HasFlanking},
         {Wall(), Wall({&U::HasFlying}, 50), Wall({&U::Ranged}, 100, 9)},
         {0, 0, 20}},
        {"a defender shields from flanking melee", 10, {&U::HasFlanking}, shieldedLine, {0, 0, 0, 20}},
        {"but not from flanking arrows", 10, {&U::HasFlanking, &U::Ranged}, shieldedLine, {0, 20, 0, 0}},
    };
    for (const Case& test : cases) {
        // A single striker, so the dealt damage comes from one blow and needs no division by the
        // size of the stack.
        const BattleResult battle = Strike({1, 10, test.Damage, test.Traits}, test.Camp, test.Luck);
        EXPECT_EQ(Each(battle.DefendingUnits, &BattleUnit::CurrentHealthLost), test.Dealt) << test.Name;
    }
}

TEST_F(BattleRules, SpikesAndExplosivesAnswerOnlyMelee) {
    const Stack spiky{3, 10, 0, {&U::HasSpiky}};
    const Stack explosive{2, 10, 0, {&U::HasExplosive}};
    // The splash hits for 30, which fells all three spiky units, and 15 comes back.
    EXPECT_EQ(Strike({1, 100, 15, {&U::HasSplash}}, {spiky}).AttackingUnits[0].CurrentHealthLost, 15);
    // Each of the two explosive units takes one attacker with it as it falls.
    EXPECT_EQ(Strike({5, 100, 5}, {explosive}).AttackingUnits[0].CurrentUnitLost, 2);
    EXPECT_EQ(Strike({5, 100, 5, {&U::HasCharge}}, {Wall(), explosive}).AttackingUnits[0].CurrentUnitLost, 2);
    // Piercing reaches past the first stack without drawing an answer, even though this striker is
    // not ranged.
    EXPECT_FALSE(Strike({5, 100, 5, {&U::HasPiercing}}, {Wall(), explosive}).AttackingUnits[0].WasAttacked);
    EXPECT_FALSE(Strike({5, 100, 5, {&U::Ranged}}, {spiky, explosive}).AttackingUnits[0].WasAttacked);
}

TEST_F(BattleRules, BattlesWorkedByHand) {
    struct Outcome {
        bool HasWon;
        int Rounds;
        std::vector<int> Own;
        std::vector<int> Enemy;
    };
    // Worst means that the army misses and the enemy hits; Best is the reverse. Comparing both
    // shows a rule at each end of the luck.
    struct Case {
        const char* Name;
        std::vector<Stack> Army;
        std::vector<Stack> Camp;
        Outcome Worst;
        Outcome Best;
    };
    // In the first case at its worst, 10 blows of 5 fell two of the 20-health units while 4 hits
    // of 10 kill four. Then 6 blows finish the remaining 30 health, and the last two enemies still
    // kill two: 6 lost in 2 rounds. In the best case of the summoning, a blow of 510 goes through
    // 100 and 400 summoned units and leaves 10 for the summoner. Burnout rounds down: 25 lose 2
    // and 9 lose none.
    const Case cases[] = {
        {"the fallen of a stage still strike", {{10, 10, 5}}, {{4, 20, 5}}, {true, 2, {6}, {4}}, {true, 1, {2}, {4}}},
        {"first strike", {{4, 10, 10, {&U::FirstStrike}}}, {{4, 10, 5}}, {true, 1, {0}, {4}}, {true, 1, {0}, {4}}},
        {"last strike", {{4, 10, 10, {&U::LastStrike}}}, {{4, 10, 5}}, {false, 1, {4}, {0}}, {true, 3, {3}, {4}}},
        {"mutual destruction is a victory", {{2, 10, 10}}, {{2, 10, 10}}, {true, 1, {2}, {2}}, {true, 1, {2}, {2}}},
        {"confusion outlasts its caster",
         {{6, 10, 10, {&U::FirstStrike}}},
         {{1, 10, 0, {&U::HasConfusion}}, {4, 10, 5, {}, 1}},
         {false, 2, {6}, {1, 1}},
         {true, 2, {2}, {1, 4}}},
        {"lightning takes the strongest stack",
         {{5, 10, 5}, {2, 100, 5}},
         {{1, 50, 0, {&U::HasLightningBolt}}},
         {false, 2, {5, 2}, {0}},
         {true, 1, {0, 2}, {1}}},
        {"armageddon spares only its caster",
         {{3, 10, 1}},
         {Wall({&U::HasArmageddon}), {2, 5, 0, {}, 5}},
         {false, 2, {3}, {0, 2}},
         {false, 2, {3}, {0, 2}}},
        {"summoned stacks take their place in the line",
         {{1, 10, 255, {&U::HasSplash}}},
         {{1, 10, 5, {&U::HasSummon}}},
         {false, 1, {1}, {100, 155, 0}},
         {true, 1, {0}, {100, 400, 1}}},
        {"chaotic spells hit every stack",
         {{10, 10, 0, {&U::HasChaoticSpellcasting}}},
         {{3, 10, 5}, {1, 25, 10}},
         {false, 3, {10}, {0, 0}},
         {true, 1, {0}, {3, 1}}},
        {"chaotic spells get through where shots do not",
         {{10, 10, 0, {&U::HasChaoticSpellcasting, &U::Ranged}}},
         {{3, 10, 5, {&U::HasBulletproof}}},
         {false, 4, {10}, {0}},
         {true, 1, {0}, {3}}},
        {"each rescuer carries one of the fallen",
         {{5, 10, 10}, {3, 10, 99, {&U::HasRescuer, &U::HasSupporter}, 9}},
         {{5, 10, 10}},
         {true, 1, {5, 3}, {5}},
         {true, 1, {2, 0}, {5}}},
        {"burnout takes a tenth of the survivors",
         {{25, 10, 10, {&U::HasBurnout}}, {9, 10, 10, {&U::HasBurnout}}},
         {{1}},
         {true, 1, {2, 0}, {1}},
         {true, 1, {2, 0}, {1}}},
        {"sides that cannot hurt each other",
         {{1, 10, 10, {&U::Ranged}}},
         {{1, 10, 0, {&U::HasBulletproof}}},
         {false, BattleResult::MAX_ROUNDS, {0}, {0}},
         {false, BattleResult::MAX_ROUNDS, {0}, {0}}},
    };
    for (const Case& test : cases) {
        for (const auto& [luck, expected] : {std::pair(WorstCase, test.Worst), std::pair(BestCase, test.Best)}) {
            // The parentheses make a string first; without them two character pointers would be
            // added, which does not compile.
            SCOPED_TRACE(test.Name + (", " + EnumName(luck)));
            const BattleResult battle = Fight(test.Army, test.Camp, luck);
            EXPECT_EQ(battle.HasWon, expected.HasWon);
            EXPECT_EQ(battle.Rounds, expected.Rounds);
            EXPECT_EQ(Losses(battle.AttackingUnits), expected.Own);
            EXPECT_EQ(Losses(battle.DefendingUnits), expected.Enemy);
        }
    }
}

TEST_F(BattleRules, ASurvivingReviverUndoesTheLossesButNotTheLoot) {
    const BattleResult battle = Fight({{4, 10, 10}}, {{4}, {1, 1000, 5, {&U::HasRevive}, 9}}, WorstCase);
    EXPECT_FALSE(battle.HasWon);
    // The army shrinks by one man a round. Its 4, 3, 2 and 1 blows fell 4, 2, 2 and 1 of the front
    // stack, because only two stand up again between rounds. The loot counts every fall.
    EXPECT_EQ(battle.CarthographyLoot, 4 + 2 + 2 + 1);
    EXPECT_THAT(Losses(battle.DefendingUnits), ElementsAre(0, 0));
    // One unit was still standing after the last round, so the other 3 are brought back and no
    // loss remains.
    EXPECT_EQ(battle.DefendingUnits[0].UnitRescuedCount, 3);
}

TEST_F(BattleRules, CustodiansAndChallengesSettleTheLosses) {
    const auto lost = [&](EnumBattleResultCase luck) {
        return Fight({{24, 10, 10}}, {{4, 10, 10}}, luck).AttackingUnits[0].UnitLostCount;
    };
    // Four enemy blows of 10 kill one man each, even in the best case.
    EXPECT_EQ(lost(BestCase), 4);
    Perks().ActiveChallenge = EnumChallenge::Mobilization;
    EXPECT_EQ(lost(BestCase), 4 + 2);

    // The challenge is cleared first, so the next results show the custodian alone.
    Perks().ActiveChallenge = EnumChallenge::None;
    Perks().ActiveCustodians = {EnumCustodian::Resurrect};
    EXPECT_EQ(lost(BestCase), 0);
    // Resurrection depends on luck: in the worst case it fails and the 4 stay lost.
    EXPECT_EQ(lost(WorstCase), 4);
    Perks().ActiveChallenge = EnumChallenge::WarWeary;
    // Resurrect is still active here, yet the whole army of 24 is lost.
    EXPECT_EQ(lost(BestCase), 24);
}

TEST_F(BattleRules, ASiegeLastsLongerForEachPointOfALargerBattle) {
    // The first two arguments add up: 100 points give 1900 and 500 give 11500, which is 24 more
    // for each point.
    EXPECT_EQ(BattleManager::ComputeDuration(40, 60, 0), 1900);
    EXPECT_EQ(BattleManager::ComputeDuration(0, 500, 0), 11500);
    // At that rate 2000 points would give 47500, so the duration stops at 43200. The third
    // argument is taken off afterwards, 60 for each of the 10.
    EXPECT_EQ(BattleManager::ComputeDuration(1000, 1000, 10), 43200 - 600);
    // Huge arguments must not overflow, and the result does not fall below zero.
    EXPECT_EQ(BattleManager::ComputeDuration(MAX_INT, MAX_INT, MAX_INT), 0);
    // The two stacks and the camp make 90 + 5 + 5 = 100 points, and the five encouraging units
    // take off 60 each.
    EXPECT_EQ(Fight({{90, 10, 10}, {5, 10, 0, {&U::HasEncourage}}}, {{5}}, Normal).Duration, 1900 - 300);

    Perks().ActiveChallenge = EnumChallenge::WarWeary;
    // The challenge cuts this siege of 1000 points down to what 100 points take without it.
    EXPECT_EQ(BattleManager::ComputeDuration(900, 100, 0), 1900);
    Perks().ActiveCustodians = {EnumCustodian::FasterBattle};
    EXPECT_EQ(BattleManager::ComputeDuration(900, 100, 0), 0);
}

// What the advice for a plain camp promises: sending more costs fewer lives but keeps the siege going longer.
TEST_F(BattleRules, ALargerArmyLosesFewerButBesiegesAPlainCampLonger) {
    const std::vector<Stack> camp = {{40, 20, 5}};
    for (const EnumBattleResultCase luck : {WorstCase, BestCase}) {
        // The smaller army does not have to win; only its losses and its duration are compared.
        const BattleResult few = Fight({{30, 20, 5}}, camp, luck);
        const BattleResult many = Fight({{90, 20, 5}}, camp, luck);
        EXPECT_TRUE(many.HasWon);
        EXPECT_LT(Losses(many.AttackingUnits)[0], Losses(few.AttackingUnits)[0]) << ToInt(luck);
        EXPECT_GT(many.Duration, few.Duration);
    }
}

TEST_F(BattleRules, ARetreatCostsTheStacksWithLessHealthThanTheMinutesSpent) {
    // The enemy is strong enough to wipe out this army, yet the retreats below report no fallen
    // from the fight. They count only what the time spent costs.
    const BattleResult battle = Fight({{7, 40, 1}, {3, 41, 1}}, {{50, 50, 50}}, Normal);
    // One second short of 40 minutes counts as 39, so even the stack with 40 health is spared.
    EXPECT_THAT(Losses(battle.ComputeRetreat(40 * 60 - 1).Units), ElementsAre(0, 0));
    // At 40 full minutes the stack with exactly 40 health is lost as a whole, while 41 health is
    // still enough.
    EXPECT_THAT(Losses(battle.ComputeRetreat(40 * 60).Units), ElementsAre(7, 0));
    Perks().ActiveCustodians = {EnumCustodian::Resurrect};
    EXPECT_THAT(Losses(battle.ComputeRetreat(40 * 60).Units), ElementsAre(0, 0));
}

TEST_F(BattleRules, ChanceStaysWithinThePreviewAndFollowsTheGenerator) {
    const std::vector<Stack> army = {{60, 30, 8}};
    const std::vector<Stack> camp = {{40, 30, 8}};
    // The two fixed cases give the limits that a battle with normal luck has to stay within.
    const int least = Fight(army, camp, BestCase).AttackingUnits[0].UnitLostCount;
    const int most = Fight(army, camp, WorstCase).AttackingUnits[0].UnitLostCount;
    std::set<int> seen;
    for (int seed = 0; seed < 20; ++seed) {
        RandomGenerator::Seed(seed);
        const int lost = Fight(army, camp, Normal).AttackingUnits[0].UnitLostCount;
        // Going back to the same seed must repeat the battle exactly, so its chance may come from
        // no other source.
        RandomGenerator::Seed(seed);
        EXPECT_EQ(Fight(army, camp, Normal).AttackingUnits[0].UnitLostCount, lost);
        EXPECT_TRUE(least <= lost && lost <= most) << lost;
        seen.insert(lost);
    }
    // Without this check a battle that ignored the generator would pass, since it would stay
    // within the limits and repeat itself too.
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(BattleRules, OnlyAForcedFailureSkipsItsDraw) {
    BattleResult battle;
    battle.ResultCase = WorstCase;
    const RandomState before = RandomGenerator::State();
    // In the worst case the army's check fails even with a chance of 1, and the generator is left
    // untouched.
    EXPECT_FALSE(battle.CheckRandomForAlly(1));
    EXPECT_EQ(RandomGenerator::State(), before);
    // The enemy's check succeeds even with a chance of 0, but it still uses up a draw. Adding or
    // dropping a draw would shift the results of every later seeded check.
    EXPECT_TRUE(battle.CheckRandomForEnemy(0));
    EXPECT_NE(RandomGenerator::State(), before);
}

}  // namespace
}  // namespace rz
