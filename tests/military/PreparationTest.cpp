/*
 * Checks what the player is told before an attack: limits, length of the battle, preview and
 * hints. The dialog tests man a camp and visit it, with Assign moving the sliders, and then read
 * the text or flag bound at a path. Assignments of several types add up, and the latest Assign
 * decides which type the SelectedUnit texts describe. The last two tests go to BattleHints
 * directly, one with manned camps and one with made-up results.
 */
#include "foundation/text/DisplayText.h"
#include "meta/difficulty/DifficultyManager.h"
#include "military/MilitaryGame.h"
#include "military/battle/BattleHints.h"

namespace rz {
namespace {

using enum EnumUnit;
using testing::EndsWith;
using testing::StartsWith;

constexpr const char* ROSTER = R"(
    [Unit]
    Drummer = { Use = "Soldier", HasSupporter = true, HasEncourage = true, CampCost = 0 }
    OrcKnight = { Use = "*", HasArmored = true }
    OrcShieldBearer = { Use = "*", HasDefender = true, DefensePriority = -1 }
    OrcBossAguk = { Use = "OrcBossBula", DefensePriority = 50 }
)";

class Preparation : public MilitaryGame {
protected:
    void SetUp() override { StartWithoutTutorial({ROSTER}); }
};

// Idle units and the attack limit of 50 both bind: militia stop at the 20 there are, while the 60
// knights stop at the 50 - 15 = 35 places that militia left. Supporters have a limit of 50 of
// their own, so the drummer is not part of 20/50.
TEST_F(Preparation, TheSliderIsBoundByTheAttackLimitAndTheIdleUnits) {
    const std::string limit = "Battle/Attack/SelectedUnit/SelectedUnitLimitText";
    Garrison().Transact(Knight, 60);
    Garrison().Transact(Drummer, 60);
    Visit(Camp({{OrcMilitia, 5}}));
    EXPECT_EQ(TextAt(limit), "0/20");
    Assign(Militia, 15);
    Assign(Knight, 5);
    EXPECT_EQ(TextAt(limit), "5/35");
    Assign(Drummer, 1);
    EXPECT_EQ(TextAt(limit), "1/50");
    EXPECT_EQ(TextAt("Battle/AttackLimit"), "20/50");

    // 25 points last 456 seconds, which takes eight drummers.
    EXPECT_TRUE(FlagAt("Battle/Attack/SelectedUnit/MaxShowsIcon"));
    // The maximum is the eight drummers that make the battle instant, not the 50 that would be
    // allowed.
    Fire("Battle/Attack/SelectedUnit/SelectedUnitAssigned/OnSetToMax");
    EXPECT_EQ(TextAt("Battle/SupportLimit"), "8/50");
    EXPECT_EQ(TextAt("Battle/Duration"), Translated("BattlePreparation/BattleDurationInstant"));

    // The eight drummers are all that remains assigned.
    Assign(Militia, 0);
    Assign(Knight, 0);
    Fire("Battle/OnStartBattle");
    EXPECT_FALSE(Camps()[0]->IsUnderSiege()) << "supporters attacked alone";
}

// The camp hint and the battle help send the player to the hourglass for the length of a siege, so it has to tell
// the siege that follows, whatever the playthrough's rules do to sieges.
TEST_F(Preparation, TheHourglassTellsTheSiegeThatFollowsUnderEveryRule) {
    struct Rules {
        const char* Name;
        EnumChallenge Challenge;
        bool Berserk;
        int Drummers;
    };
    const Rules cases[] = {{"plain", EnumChallenge::None, false, 0},
                           {"war-weary", EnumChallenge::WarWeary, false, 0},
                           {"berserk", EnumChallenge::None, true, 0},
                           {"drums", EnumChallenge::None, false, 3}};
    ASSERT_GE(Camps().size(), std::size(cases));
    // Four cases at 10 militia each need 40, the 20 of the fixture and these. The battles are
    // never resolved, so their units stay locked and no camp leaves the list, which keeps index i
    // pointing at a fresh camp.
    Garrison().Transact(Militia, 20);
    Garrison().Transact(Drummer, 3);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Rules& rules = cases[i];
        Perks().ActiveChallenge = rules.Challenge;
        Perks().ActiveCustodians.Clear();
        if (rules.Berserk) Perks().ActiveCustodians.Add(EnumCustodian::FasterBattle);
        EnemyCamp& camp = Camp({{OrcMilitia, 30}}, i);
        Visit(camp);
        Assign(Militia, 4);
        // Compared below with the text for 10 attackers: it has to change with the numbers except
        // under war-weary and berserk, where both texts are the same.
        const std::string fewer = TextAt("Battle/Duration");
        Assign(Militia, 10);
        if (rules.Drummers > 0) Assign(Drummer, rules.Drummers);
        const std::string shown = TextAt("Battle/Duration");

        Fire("Battle/OnStartBattle");
        ASSERT_TRUE(camp.IsUnderSiege()) << rules.Name;
        const int seconds = camp.BattleResult->Duration;
        EXPECT_EQ(shown, seconds >= 1 ? Helper::SecondsToShortHumanTimeString(static_cast<float>(seconds))
                                      : Translated("BattlePreparation/BattleDurationInstant"))
            << rules.Name;
        EXPECT_EQ(shown == fewer, rules.Berserk || rules.Challenge == EnumChallenge::WarWeary) << rules.Name;
        EXPECT_EQ(seconds == 0, rules.Berserk) << rules.Name;
        // One second past the end, so that a siege of 0 seconds gets time to finish as well.
        PlaySeconds(seconds + 1);
        EXPECT_TRUE(camp.IsBattleOver) << rules.Name;
    }
}

// The only assigned knight leaves after the selection, so the dialog shows a type of which nobody
// is present, and there is nothing left to attack with.
TEST_F(Preparation, ATypeWithoutABarracksMayRunOutWhileSelected) {
    Garrison().Transact(Knight, 1);
    Visit(Camp({{OrcMilitia, 5}}));
    Assign(Knight, 1);
    Garrison().Transact(Knight, -1);
    RunFrames();
    EXPECT_EQ(TextAt("Battle/Attack/SelectedUnit/UnlockText"), Translated("Garrison/UnlockText/Never"));
    EXPECT_FALSE(FlagAt("Battle/CanAttack"));
}

TEST_F(Preparation, ClickingTheSelectedEnemyAgainReturnsToATypeWithIdleUnits) {
    // With the militia gone, the single knight is the type that the second click has to fall back
    // on.
    Garrison().Transact(Militia, -20);
    Garrison().Transact(Knight, 1);
    Visit(Camp({{OrcMilitia, 5}}));
    Fire("Battle/Camp/Units/0/OnClick");
    EXPECT_TRUE(FlagAt("Battle/Attack/SelectedEnemyUnit"));
    EXPECT_FALSE(FlagAt("Battle/Attack/SelectedUnit"));
    Fire("Battle/Camp/Units/0/OnClick");
    EXPECT_EQ(Battles().SelectedUnit(), Knight);
}

TEST_F(Preparation, ThePreviewWaitsForTheSliderToRestAndFollowsTheDifficulty) {
    Visit(Camp({{OrcMilitia, 6}}));
    Assign(Militia, 20);
    // Even a whole second brings no preview on the difficulty the game starts with.
    RunSeconds(1);
    EXPECT_FALSE(Battles().BattlePreviewComputed);
    EXPECT_FALSE(FlagAt("Battle/HasPreview"));

    // Back to 0 first, so that the following 20 is a new move of the slider, made under the new
    // difficulty.
    Assign(Militia, 0);
    DifficultyManager::Instance()->Current = DifficultySettings(EnumDifficulty::Easy);
    Assign(Militia, 20);
    // At 0.4 seconds the preview is still held back; at 0.6 it is there. An uncertain figure
    // appears as a range, 2-3, and a certain one as a single number, 6.
    RunSeconds(0.4);
    EXPECT_EQ(TextAt("Battle/PreviewHint"), Translated("BattlePreparation/ResultHint/Throttled"));
    RunSeconds(0.2);
    EXPECT_THAT(TextAt("Battle/Attack/Units/0/SecondText"), StartsWith("2-3 <font"));
    EXPECT_THAT(TextAt("Battle/Camp/Units/0/SecondText"), StartsWith("6 <font"));
    EXPECT_EQ(TextAt("Battle/PreviewHint"), Translated("BattlePreparation/ResultHint/Victory/Good"));

    Assign(Militia, 0);
    RunFrames();
    EXPECT_FALSE(FlagAt("Battle/Attack/Units/0/HasSecondText"));
    EXPECT_EQ(TextAt("Battle/PreviewHint"), Translated("BattlePreparation/CampHint/None"));
}

// Ten knights give way to a single archer in the hint, eleven do not. A shield bearer gets one
// hint alone and another with militia beside it, and the two bosses differ although the same
// eleven knights accompany them.
TEST_F(Preparation, TheCampHintNamesTheWorstThreat) {
    const auto hint = [](std::initializer_list<std::pair<EnumUnit, int>> stacks) {
        return std::string(BattleHints::ForCamp(Camp(stacks)));
    };
    EXPECT_THAT(hint({{OrcKnight, 10}, {OrcArcher, 1}}), EndsWith("/Ranged"));
    EXPECT_THAT(hint({{OrcKnight, 11}, {OrcArcher, 1}}), EndsWith("/Armored"));
    EXPECT_THAT(hint({{OrcShieldBearer, 1}}), EndsWith("/Defender"));
    EXPECT_THAT(hint({{OrcMilitia, 1}, {OrcShieldBearer, 1}}), EndsWith("/DefenderWithRanged"));
    EXPECT_THAT(hint({{OrcBossBula, 1}}), EndsWith("/Boss"));
    EXPECT_THAT(hint({{OrcBossAguk, 1}, {OrcKnight, 11}}), EndsWith("/BossAdds"));
    EXPECT_THAT(hint({{OrcBossBula, 1}, {OrcKnight, 11}}), EndsWith("/Mazoga"));
}

TEST(BattleHints, TheVerdictWeighsTheLossesOfBothSides) {
    // Columns: worst case won, best case won, own losses, enemy losses, verdict. Neighbouring rows
    // sit on both sides of a limit: in a victory, 10 lost for 5 is good and for 4 bad, while 20
    // lost need 20 in return to be okay; in a defeat, 50 lost for 100 is bad and for 101 good.
    const std::tuple<bool, bool, int, int, const char*> cases[] = {
        {true, true, 0, 1, "Victory/Perfect"},
        {true, true, 10, 5, "Victory/Good"},
        {true, true, 10, 4, "Victory/Bad"},
        {true, true, 20, 20, "Victory/Okay"},
        {true, true, 20, 19, "Victory/Bad"},
        {true, true, 50, 500, "Victory/Bad"},
        {false, true, 1, 0, "Luck"},
        {false, false, 5, 0, "Defeat/Ineffective"},
        {false, false, 19, 1, "Defeat/Good"},
        {false, false, 20, 21, "Defeat/Good"},
        {false, false, 49, 49, "Defeat/Okay"},
        {false, false, 50, 100, "Defeat/Bad"},
        {false, false, 50, 101, "Defeat/Good"},
    };
    for (const auto& [worstWins, bestWins, own, enemy, verdict] : cases) {
        BattleResult worst;
        BattleResult best;
        worst.HasWon = worstWins;
        best.HasWon = bestWins;
        // Losses are entered in the worst case alone, so the verdict has to take them from there;
        // the best case contributes its HasWon.
        worst.AttackingUnits.emplace_back().UnitLostCount = own;
        worst.DefendingUnits.emplace_back().UnitLostCount = enemy;
        EXPECT_THAT(std::string(BattleHints::ForOutcome(worst, best).Key), EndsWith(verdict)) << own << ":" << enemy;
    }
}

}  // namespace
}  // namespace rz
