// The ascension dialog.

#include <algorithm>
#include <array>

#include "core/content/RegionData.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/translation/Trans.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/difficulty/DifficultyManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/system/Culture.h"
#include "ui/icons/SpriteMappingManager.h"
#include "ui/shell/UIManager.h"
#include "world/map/RegionManager.h"

namespace rz {
namespace {

// The regions with a palace to open, in the order that the dialog shows them. They match the
// regions that ChallengeData::RewardFor pays for and the count in PALACES_TO_COMPLETE, so a
// further palace region has to be added in all three places.
constexpr std::array PALACE_REGIONS{EnumRegion::Normal, EnumRegion::Southern};
constexpr std::string_view CHECK_MARK = "\uF00C";
constexpr std::string_view CROSS_MARK = "\uF00D";

// The default branch serves the Statistics tab, and would serve a newly added tab until it gets a
// case of its own.
std::string_view TabGlyph(EnumAscensionTab tab) {
    switch (tab) {
        case EnumAscensionTab::Custodians: return "\uF6A5";
        case EnumAscensionTab::Challenges: return "\uF54C";
        default: return "\uE473";
    }
}

std::string Text(std::string_view key) {
    return Trans::Translate("Strings", key);
}

// The difficulty in the current settings. The ironman hint and the challenge warning judge the
// selection by it, so their results change with that setting.
EnumDifficulty AppliedDifficulty() {
    return DifficultyManager::Settings()->Difficulty;
}

void ShowIronmanIcon(LiveBindingNode& node, EnumDifficulty difficulty) {
    UIHelper::UpdateMultiIcon(node, {.Icon = EnumDifficultyHelper::Icon(difficulty),
                                     .ModifierIcon = SpriteMappingManager::Instance()->Ironman});
}

/// The records in groups of equal rank, the lowest first, and by name within each group.
template <class Record, class Rank, class Key>
std::vector<std::vector<const Record*>> InTiers(const std::vector<const Record*>& records, Rank rank,
                                                std::string (*displayName)(Key)) {
    // Translates each name once up front, because the sort may compare a record many times. The
    // rank may be a data member such as Cost or a method such as TotalReward; std::invoke reads
    // either from the record pointer.
    auto named = SelectF(records, [&](const Record* record) { return std::pair(record, displayName(record->Key)); });
    std::ranges::stable_sort(named, [&](const auto& a, const auto& b) {
        const int difference = std::invoke(rank, a.first) - std::invoke(rank, b.first);
        // The name decides only between equal ranks. Costs 2, 1, 2 with the names B, C, A come out
        // as C (1), A (2), B (2).
        return (difference != 0 ? difference : Culture::Compare(a.second, b.second)) < 0;
    });

    std::vector<std::vector<const Record*>> tiers;
    for (const auto& [record, name] : named) {
        // Comparing with the last tier alone is enough because the records are sorted by rank: 1,
        // 2, 2 opens a tier at the 1 and at the first 2. Each new tier receives its record at
        // once, so front() is valid here and for the callers, and an empty input yields no tiers.
        if (tiers.empty() || std::invoke(rank, tiers.back().front()) != std::invoke(rank, record)) tiers.emplace_back();
        tiers.back().push_back(record);
    }
    return tiers;
}

/// A plain completion gets an icon of its own only where it outdoes the ironman one.
void UpdateCompletion(LiveBindingNode& row, EnumDifficulty best, const EnumDifficulty* ironman) {
    // With no ironman record the plain icon always shows. With one, it shows only if the harder of
    // the two is not the ironman difficulty: a plain VeryHard beside an ironman Easy gives two
    // icons, while equal difficulties give the ironman icon alone.
    if (row.IfUpdateBool(!ironman || GameStatistics::MaxDifficulty(best, *ironman) != *ironman, "HasDifficulty")) {
        UIHelper::UpdateMultiIcon(row.T("Difficulty"), {.Icon = EnumDifficultyHelper::Icon(best)});
    }
    // The flag also guards the dereference, since ironman is null for a challenge without such a
    // completion.
    if (row.IfUpdateBool(ironman != nullptr, "HasIronmanDifficulty"))
        ShowIronmanIcon(row.T("IronmanDifficulty"), *ironman);
}

}  // namespace

// Starts the dialog from the running playthrough's choices, so that ascending without touching
// anything repeats them. The exception is the challenge, which is dropped as soon as one palace is
// open.
void AscensionManager::OnOpenDialog() {
    // Once the challenge has begun to pay, playing it again is a new decision.
    SelectedChallenge = HasOpenedAnyPalace() ? EnumChallenge::None : ActiveChallenge;
    SelectedCustodians = ActiveCustodians;
}

void AscensionManager::UpdateLiveBindingsHUD(LiveBindingNode& node) const {
    node.UpdateBool(IsFirstGame, "IsFirstGame");
}

// Refreshes the whole dialog from the Selected fields. The handlers bound here and in the tabs
// only change those fields, and the next refresh shows the result; OnAscend is the one that acts
// on the playthrough.
void AscensionManager::UpdateLiveBindings(LiveBindingNode& node) {
    const auto select = [this](EnumAscensionTab tab) { SelectedTab = tab; };
    UIHelper::UpdateTabView(node, SelectedTab, select, [this](LiveBindingNode& child, EnumAscensionTab tab) {
        child.UpdateBool(tab == SelectedTab, "IsSelected").UpdateString(TabGlyph(tab), "Icon");
    });
    node.UpdateInt(SelectedTab, "SelectedTab");
    // Only the open tab's content is written. The palace rewards, ironman hint and warnings that
    // follow are written whichever tab is open.
    switch (SelectedTab) {
        case EnumAscensionTab::Custodians: UpdateCustodianTab(node); break;
        case EnumAscensionTab::Challenges: UpdateChallengeTab(node); break;
        case EnumAscensionTab::Statistics:
            StatisticsManager::Instance()->UpdateRunStatistics(node.T("RunStatistics"));
            break;
    }
    UpdatePalaceRewards(node);
    UpdateIronmanHint(node.T("IronmanHint"));
    UpdateWarnings(node);

    // None has to be tested first: without a challenge the ironman test cannot hold, and the text
    // for a challenge with custodians would be chosen. That last text therefore stands for a
    // challenge plus at least one custodian.
    const char* applyText = SelectedChallenge == EnumChallenge::None ? "Ascension/DoReset"
                            : IronmanChallengeSelected()             ? "Ascension/DoResetWithChallenge"
                                                                     : "Ascension/DoResetWithBoth";
    node.UpdateBool(HasOpenedAnyPalace(), "HasOpenedAnyPalace")
        .UpdateString(UnusedReputation(), "UnusedReputation")
        .UpdateEvent([this] { Ascend(); }, "OnAscend")
        .UpdateString(Text(applyText), "ApplyText");
}

void AscensionManager::UpdateCustodianTab(LiveBindingNode& node) {
    const auto writeCustodian = [this](LiveBindingNode& row, const CustodianData* record) {
        const EnumCustodian custodian = record->Custodian();
        const auto toggle = [this, record] {
            // Remove comes first and reports whether the custodian was selected, so a click on a
            // selected one just deselects it, whatever the budget. Only an unselected one has to
            // be affordable: with 3 reputation unused, a cost of 3 can be added and a cost of 4
            // leaves the selection as it was.
            if (!SelectedCustodians.Remove(record->Custodian()) && CanPay(*record))
                SelectedCustodians.Add(record->Custodian());
        };
        // IsSelected follows the dialog's choice, Highlighted the running playthrough. CanSelect
        // stays true for a selected custodian even when nothing is left to spend, as it must
        // remain possible to deselect it.
        row.UpdateSprite(record->Icon, "Icon")
            .UpdateBool(CustodianSelected(custodian), "IsSelected")
            .UpdateBool(CustodianSelected(custodian) || CanPay(*record), "CanSelect")
            .UpdateBool(HasCustodian(custodian), "Highlighted")
            .UpdateString(EnumAscensionPerkMethods::DisplayName(custodian), "Name")
            .UpdateString(EnumAscensionPerkMethods::Description(custodian), "Description")
            .UpdateEvent(toggle, "OnSelect");
    };
    const auto writeTier = [&](LiveBindingNode& row, const std::vector<const CustodianData*>& tier) {
        // All records of a tier share one cost, so the first speaks for them. The cost is also
        // part of the translation key, as in Ascension/Tier/2, so a custodian with a new cost
        // needs a text for its tier.
        const int cost = tier.front()->Cost;
        row.UpdateString(Text(fmt::format("Ascension/Tier/{}", cost)), "Name")
            .UpdateString(cost, "Cost")
            .UpdateList(tier, writeCustodian, "Custodians");
    };
    // A custodian whose pack was switched off stays listed until it is deselected.
    const auto listed = WhereF(Custodians.List, [this](const CustodianData* record) {
        return record->Available() || CustodianSelected(record->Custodian());
    });
    node.UpdateList(InTiers(listed, &CustodianData::Cost, EnumAscensionPerkMethods::DisplayName), writeTier, "Tiers");
}

void AscensionManager::UpdateChallengeTab(LiveBindingNode& node) {
    const auto writeChallenge = [this](LiveBindingNode& row, const ChallengeData* record) {
        UpdateChallengeRow(row, *record);
    };
    const auto writeTier = [&](LiveBindingNode& row, const std::vector<const ChallengeData*>& tier) {
        // Tiers are named by the combined reward of both regions: rewards of 1 and 2 lead to
        // Challenges/Tier/3. Changing an authored reward can thus move a challenge to a tier that
        // needs its own text.
        row.UpdateString(Text(fmt::format("Challenges/Tier/{}", tier.front()->TotalReward())), "Name")
            .UpdateList(tier, writeChallenge, "Challenges");
    };
    const auto listed = WhereF(Challenges.List, [](const ChallengeData* record) { return !record->Hidden; });
    node.UpdateList(InTiers(listed, &ChallengeData::TotalReward, EnumChallengeMethods::DisplayName), writeTier,
                    "ChallengeTiers");
}

void AscensionManager::UpdateChallengeRow(LiveBindingNode& row, const ChallengeData& record) {
    const EnumChallenge challenge = record.Challenge();
    // A single challenge can be selected at a time, so picking another replaces it and picking the
    // same one again returns to None.
    const auto toggle = [this, challenge] {
        SelectedChallenge = SelectedChallenge == challenge ? EnumChallenge::None : challenge;
    };
    row.UpdateSprite(record.Icon, "Icon")
        .UpdateBool(challenge == SelectedChallenge, "IsSelected")
        .UpdateBool(challenge == ActiveChallenge, "Highlighted")
        .UpdateString(EnumChallengeMethods::DisplayName(challenge), "Name")
        .UpdateString(EnumChallengeMethods::Description(challenge), "Description")
        .UpdateEvent(toggle, "OnSelect");

    const EnumDifficulty* best = CompletedChallenges.Find(challenge);
    if (row.IfUpdateBool(best != nullptr, "IsCompleted")) {
        // A completed challenge shows the difficulties it was completed on in place of the palace
        // rewards, hence the early return.
        UpdateCompletion(row, *best, CompletedIronmanChallenges.Find(challenge));
        return;
    }
    const auto writeReward = [&](LiveBindingNode& reward, EnumRegion region) {
        UIHelper::UpdateMultiIcon(reward, {.Icon = RegionManager::GetRegionData(region)->MonumentIcon});
        // A reward already received is marked as completed; the amount is written only for one
        // that can still be earned.
        if (!reward.IfUpdateBool(HasReceivedChallengeReward(challenge, region), "Completed")) {
            reward.UpdateString(fmt::format("+{}", record.RewardFor(region)), "Reward");
        }
    };
    // A region without a reward for this challenge is left out rather than shown as +0.
    const auto paying = WhereF(PALACE_REGIONS, [&](EnumRegion region) { return record.HasRewardFor(region); });
    row.UpdateList(paying, writeReward, "Rewards");
}

// Shows both palaces of the running playthrough, opened or not. The value is the plain +1 of an
// opened palace; challenge rewards appear in the challenge rows instead.
void AscensionManager::UpdatePalaceRewards(LiveBindingNode& node) const {
    const UIManager& ui = *UIManager::Instance();
    const auto writePalace = [&](LiveBindingNode& row, EnumRegion region) {
        const bool isOpen = OpenedPalaces.Contains(region);
        UIHelper::UpdateMultiIcon(row, {.BuildingIcon = RegionManager::GetRegionData(region)->MonumentIcon,
                                        .ModifierTextIcon = isOpen ? CHECK_MARK : CROSS_MARK,
                                        .ModifierTextColor = isOpen ? ui.ColorSuccess : ui.ColorDanger})
            .UpdateString(isOpen ? "+1" : "0", "Value");
    };
    node.UpdateList(PALACE_REGIONS, writePalace, "PalaceRewards");
}

void AscensionManager::UpdateIronmanHint(LiveBindingNode& node) const {
    if (!node.IfUpdateBool(IronmanChallengeSelected())) return;
    ShowIronmanIcon(node, AppliedDifficulty());

    const int reward = IronmanReward(SelectedChallenge, AppliedDifficulty());
    // The fallback, for a difficulty that pays nothing in itself. With a total reward of 3, Easy
    // gives 1 * (3 / 4) + max(0, 1 + 3 - 4) = 0.
    const char* hint = "Ascension/IronmanHint/NoRewardTooEasy";
    if (node.IfUpdateBool(reward > 0, "HasReward")) {
        node.UpdateString(fmt::format("+{}", reward), "Reward");
        hint = "Ascension/IronmanHint/Reward";
    } else if (IronmanCompleted(SelectedChallenge)) {
        // The order of these tests matters: a challenge already completed on the hardest
        // difficulty would also pass the next test, which would give the wrong reason.
        hint = "Ascension/IronmanHint/NoRewardCompleted";
    } else if (Challenges[SelectedChallenge]->IronmanReward(AppliedDifficulty()) > 0) {
        // The difficulty is worth something, yet nothing is left to gain over an earlier ironman
        // completion.
        hint = "Ascension/IronmanHint/NoRewardDoneOnEasy";
    }
    node.UpdateString(Text(hint), "Hint");
}

void AscensionManager::UpdateWarnings(LiveBindingNode& node) const {
    // An ironman run leaves custodians out on purpose, so its unused reputation is no reason to
    // warn.
    const bool wastesReputation = !IronmanChallengeSelected() && HasUnusedReputation();
    if (node.IfUpdateBool(wastesReputation || HasMissingPalaces(), "ShowWarning")) {
        // There is room for one warning. Unused reputation takes precedence, and missing palaces
        // are mentioned only when it does not apply.
        node.UpdateString(
            Text(wastesReputation ? "Ascension/WarningUnusedReputation" : "Ascension/WarningMissingPalaces"),
            "Warning");
    }

    // Playing a completed challenge again, with custodians and on no harder a difficulty, can earn nothing.
    const EnumDifficulty* best = CompletedChallenges.Find(SelectedChallenge);
    const bool earnsNothing = SelectedChallenge != EnumChallenge::None && !SelectedCustodians.IsEmpty() && best &&
                              *best != EnumDifficulty::VeryHard &&
                              GameStatistics::MaxDifficulty(*best, AppliedDifficulty()) == *best;
    node.UpdateBool(earnsNothing, "ShowChallengeWarning");
}

}  // namespace rz
