/*
 * Exercises ascension, the step that ends a run and starts the next with chosen custodians and a
 * challenge. The tests open palaces through the manager to earn reputation, then check what is
 * paid, what survives into the next run, a new slot or a loaded save, and what the dialog offers.
 * CompletePacifist does the groundwork for several of them: it ascends into the challenge and
 * opens the palaces that complete it.
 */
#include "meta/ProgressionGame.h"
#include "meta/addons/AddOnManager.h"
#include "platform/base/ScopeExit.h"
#include "platform/system/Disk.h"

namespace rz {
namespace {

using enum EnumDifficulty;
using testing::ElementsAre;

/// In the fixture Pacifist pays 6 and 4, Tap costs 2, and every other custodian 1.
class AscensionTest : public ProgressionGame {
protected:
    void SetUp() override { StartWithoutTutorial(); }

    /// Plays Pacifist to its end, and returns the reputation earned.
    int CompletePacifist(HashSet<EnumCustodian> custodians, EnumDifficulty difficulty) {
        DifficultyManager::Instance()->Current = DifficultySettings(difficulty);
        Ascend(std::move(custodians), EnumChallenge::Pacifist);
        const int before = Ascension().Reputation;
        // The second Normal palace must pay nothing: two regions give 2, and Pacifist's own 6 and
        // 4 come on top the first time.
        for (const EnumRegion region : {EnumRegion::Normal, EnumRegion::Normal, EnumRegion::Southern}) {
            Ascension().OnOpenPalace(region);
        }
        return Ascension().Reputation - before;
    }
};

TEST(ChallengeData, TheIronmanRewardGivesTheRemainderToTheHardestSteps) {
    // Rewards are indexed by difficulty, with 0 for the first value and for Custom, the last. The
    // total is split over the four steps between, and the remainder goes to the hardest: 10 gives
    // 2, 2, 3, 3, which adds up to 2, 4, 7, 10, and 7 gives 1, 2, 2, 2.
    const std::pair<int, std::array<int, 6>> cases[] = {
        {0, {0, 0, 0, 0, 0, 0}}, {1, {0, 0, 0, 0, 1, 0}}, {7, {0, 1, 3, 5, 7, 0}}, {10, {0, 2, 4, 7, 10, 0}}};
    for (const auto& [total, rewards] : cases) {
        ChallengeData challenge;
        challenge.RewardTropical = total;
        for (const EnumDifficulty difficulty : EnumValues<EnumDifficulty>()) {
            EXPECT_EQ(challenge.IronmanReward(difficulty), rewards.at(ToInt(difficulty))) << total;
        }
    }
}

TEST_F(AscensionTest, PalacesPayEveryRunAndChallengesOnlyForWhatIsNew) {
    EXPECT_EQ(CompletePacifist({EnumCustodian::Scrapper}, Custom), 2 + 6 + 4);
    // With the challenge reward already paid, Easy earns the palaces alone, yet it replaces Custom
    // as the recorded difficulty. The custodian keeps this run from counting as ironman.
    EXPECT_EQ(CompletePacifist({EnumCustodian::Scrapper}, Easy), 2);
    EXPECT_EQ(Ascension().CompletedChallenges[EnumChallenge::Pacifist], Easy);
    EXPECT_TRUE(Ascension().CompletedIronmanChallenges.IsEmpty());

    // Without custodians the ironman reward counts. Its total is 10, so Hard pays 7; Medium and
    // Custom then add nothing, and VeryHard pays the missing 10 - 7 = 3.
    EXPECT_EQ(CompletePacifist({}, Hard), 2 + 7);
    EXPECT_EQ(CompletePacifist({}, Medium), 2);
    EXPECT_EQ(CompletePacifist({}, Custom), 2);
    EXPECT_EQ(Ascension().CompletedChallenges[EnumChallenge::Pacifist], Hard);
    EXPECT_EQ(CompletePacifist({}, VeryHard), 2 + 3);
    EXPECT_TRUE(Ascension().IronmanCompleted(EnumChallenge::Pacifist));
}

TEST_F(AscensionTest, KeepsWhatOutlivesAPlaythroughAndANewSlotKeepsNothing) {
    CompletePacifist({}, Medium);
    EXPECT_EQ(Statistics().Playthrough(), 1) << "a run without a palace was recorded";
    const std::string oldIsland = ActiveIsland().UID;
    // Favor and the attack count belong to the run and must be gone after it.
    GlobalResourceManager::Transact(EnumResource::Favor, 5);
    Statistics().Inc(EnumStatistic::Attacks);

    Ascend({EnumCustodian::Scrapper, EnumCustodian::ExtraIslands}, EnumChallenge::WarWeary);
    // Restarting makes the checks read what was saved and loaded rather than what is still in
    // memory.
    Restart();
    EXPECT_NE(ActiveIsland().UID, oldIsland);
    EXPECT_EQ(Balance(EnumResource::Favor), 0);
    // This is 2 for the palaces, 6 and 4 for the challenge and 4 for ironman on Medium. Choosing
    // custodians does not lower it.
    EXPECT_EQ(Ascension().Reputation, 16);
    EXPECT_FALSE(Ascension().IsFirstGame || Ascension().HasOpenedAnyPalace() || Tutorial().HasStep());
    EXPECT_TRUE(AscensionManager::Has(EnumCustodian::Scrapper) && AscensionManager::Has(EnumChallenge::WarWeary));
    EXPECT_TRUE(Ascension().HasReceivedChallengeReward(EnumChallenge::Pacifist, EnumRegion::Southern));
    EXPECT_THAT(Statistics().LegacyStatistics.Keys(), ElementsAre(EnumStatistic::Ascensions));
    EXPECT_EQ(Record().Playthrough, 2);
    EXPECT_EQ(Record().Difficulty, Medium);
    EXPECT_EQ(Record().Challenge, EnumChallenge::WarWeary);
    ASSERT_EQ(Statistics().StatisticsHistory.size(), 1u);
    EXPECT_TRUE(Statistics().StatisticsHistory[0].GameFinished);
    EXPECT_EQ(Statistics().StatisticsHistory[0].PalaceOpenedTick.Count(), 2);
    EXPECT_GT(Device().Achievements["custodian_scrap_collector_unlocked"], 0);
    EXPECT_EQ(Device().Achievements["custodian_minion_unlocked"], 0);

    // Unlike ascending, a new slot clears the reputation and the rewards received too.
    SavegameManager::Instance()->StartNewGame(true, true);
    RunUntilLive();
    EXPECT_EQ(Ascension().Reputation, 0);
    EXPECT_TRUE(Ascension().IsFirstGame && AscensionManager::Has(EnumChallenge::None) && Tutorial().HasStep());
    EXPECT_TRUE(Ascension().ActiveCustodians.IsEmpty() && Ascension().ReceivedChallengeRewards.IsEmpty());
    EXPECT_EQ(Statistics().Playthrough(), 1);
}

TEST_F(AscensionTest, NothingChangesWhenTheBackupFails) {
    struct FullDisk final : Disk {
        void Write(const FilePath&, std::string_view) override { throw Error("No space left"); }
    } disk;
    // Lets saves under way end first, so they do not run into the failing disk.
    SavegameManager::Instance()->FinishRunningSaves();
    // With a palace open this run would be recorded, so the empty history below shows that the
    // ascension stopped.
    Ascension().OnOpenPalace(EnumRegion::Normal);
    const std::string island = ActiveIsland().UID;

    Files::UseDisk(&disk);
    // Declared after disk and so destroyed before it, which keeps Files from being left with a
    // pointer to a dead object.
    const ScopeExit repair([] { Files::UseDisk(nullptr); });
    Ascension().SelectedCustodians = {EnumCustodian::Scrapper};
    Ascension().Ascend();
    TakeExceptions();

    EXPECT_EQ(ActiveIsland().UID, island);
    EXPECT_TRUE(Ascension().IsFirstGame && Ascension().ActiveCustodians.IsEmpty());
    EXPECT_TRUE(Statistics().StatisticsHistory.empty());
}

TEST_F(AscensionTest, ASaveTakesNothingOverFromTheSlotPlayedBefore) {
    CompletePacifist({}, Hard);
    Ascension().ActiveCustodians = {EnumCustodian::Scrapper};
    // The save names a completed challenge (10 is WarWeary) but no rewards, so loading derives the
    // rewards from the completion, and drops what Pacifist left in memory.
    Load(Ascension(), R"({"CompletedChallenges":[{"key":10,"value":2}]})");
    EXPECT_TRUE(Ascension().ActiveCustodians.IsEmpty() && Ascension().CompletedIronmanChallenges.IsEmpty());
    EXPECT_THAT(Ascension().ReceivedChallengeRewards.Keys(), ElementsAre(EnumChallenge::WarWeary));
    EXPECT_TRUE(Ascension().HasReceivedChallengeReward(EnumChallenge::WarWeary, EnumRegion::Southern));

    Load(Ascension(), "{}");
    EXPECT_TRUE(Ascension().CompletedChallenges.IsEmpty() && Ascension().ReceivedChallengeRewards.IsEmpty());

    // Values outside their enum, among them 6, one past Custom, and a key given twice make the
    // load throw.
    for (const char* broken : {R"({"ActiveCustodians":[30]})", R"({"ActiveChallenge":-1})",
                               R"({"CompletedChallenges":[{"key":1,"value":6}]})",
                               R"({"CompletedChallenges":[{"key":1,"value":1},{"key":1,"value":2}]})"}) {
        EXPECT_THROW(Load(Ascension(), broken), Error) << broken;
    }
}

TEST_F(AscensionTest, TheDialogKeepsCustodiansWithinTheReputation) {
    Ascension().Reputation = 2;
    Open(EnumDialog::Ascension);
    EXPECT_EQ(TextAt("Ascension/Warning"), Translated("Ascension/WarningUnusedReputation"));
    Fire("Ascension/Tiers/0/Custodians/0/OnSelect");
    Fire("Ascension/Tiers/1/Custodians/0/OnSelect");
    // The first choice costs 1 of 2 and leaves 1, so Tap at 2 is refused until that choice is
    // taken back.
    EXPECT_FALSE(FlagAt("Ascension/Tiers/1/Custodians/0/CanSelect"));
    EXPECT_EQ(TextAt("Ascension/UnusedReputation"), "1");

    Fire("Ascension/Tiers/0/Custodians/0/OnSelect");
    Fire("Ascension/Tiers/1/Custodians/0/OnSelect");
    EXPECT_THAT(Ascension().SelectedCustodians, ElementsAre(EnumCustodian::Tap));
    EXPECT_EQ(TextAt("Ascension/Warning"), Translated("Ascension/WarningMissingPalaces"));

    // Tap comes with a pack, and stays listed without it only until it is deselected.
    EnumAddOnMethods::Data(EnumAddOn::JollyLowlanders)->ToggleActivation();
    RunFrames();
    EXPECT_TRUE(FlagAt("Ascension/Tiers/1"));
    Fire("Ascension/Tiers/1/Custodians/0/OnSelect");
    EXPECT_FALSE(FlagAt("Ascension/Tiers/1"));
}

TEST_F(AscensionTest, TheDialogTellsWhatAChallengeWouldStillEarn) {
    const std::string pacifist = "Ascension/ChallengeTiers/1/Challenges/0/";
    Open(EnumDialog::Ascension);
    Fire("Ascension/Tabs/1/OnSelect");
    Fire(pacifist + "OnSelect");
    EXPECT_EQ(TextAt(pacifist + "Rewards/1/Reward"), "+4");
    // The game starts on Hard, where ironman pays 7 of 10.
    EXPECT_EQ(TextAt("Ascension/IronmanHint/Reward"), "+7");
    Fire("Ascension/OnAscend");
    RunUntilLive();
    Open(EnumDialog::Ascension);
    // The running challenge is preselected until it has been completed.
    EXPECT_TRUE(FlagAt(pacifist + "IsSelected"));

    Ascension().OnOpenPalace(EnumRegion::Normal);
    Ascension().OnOpenPalace(EnumRegion::Southern);
    Open(EnumDialog::Ascension);
    EXPECT_FALSE(FlagAt(pacifist + "IsSelected"));
    Fire(pacifist + "OnSelect");
    // The run had no custodians, so its difficulty is shown as the ironman one alone.
    EXPECT_TRUE(FlagAt(pacifist + "HasIronmanDifficulty"));
    EXPECT_FALSE(FlagAt(pacifist + "HasDifficulty"));
    EXPECT_EQ(TextAt("Ascension/IronmanHint/Hint"), Translated("Ascension/IronmanHint/NoRewardDoneOnEasy"));

    Ascension().SelectedCustodians = {EnumCustodian::Scrapper};
    Fire("Ascension/Tabs/2/OnSelect");
    EXPECT_TRUE(FlagAt("Ascension/ShowChallengeWarning"));
    EXPECT_EQ(TextAt("Ascension/RunStatistics/Total/Challenge"), "1/13");
}

}  // namespace
}  // namespace rz
