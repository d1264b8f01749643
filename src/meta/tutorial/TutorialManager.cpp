// The course of the tutorial, from step to step.

#include "meta/tutorial/TutorialManager.h"

#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/save/GameManager.h"
#include "core/save/SavegameManager.h"
#include "foundation/EnumOperations.h"
#include "foundation/json/JsonExtensions.h"
#include "meta/SavedEnums.h"
#include "meta/achievements/SteamAchievementsManager.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/difficulty/DifficultyManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "military/units/UnitStorage.h"
#include "platform/base/ScopeExit.h"
#include "platform/system/Log.h"
#include "ui/sound/SoundManager.h"
#include "world/map/MapManager.h"

namespace rz {
namespace {

using EnumTutorialStepMethods::IsQuest;
using EnumTutorialStepMethods::IsSheet;

constexpr int STARTING_CREATIVITY = 1;
constexpr int STARTING_MILITIA = 20;
/// The breath between a sheet and its quest, and between a quest and the next sheet.
constexpr double PAUSE_SECONDS = 1;

void GrantStartingMilitia() {
    IslandManager::CurrentIsland()->Units->Transact(EnumUnit::Militia, STARTING_MILITIA);
}

/// Camps lie under clouds until the tutorial has introduced them.
void RedrawClouds() {
    MapManager::Instance()->UpdateSectorClouds();
}

}  // namespace

// Both ends need the guard: None (0) would otherwise lead to ChooseDifficulty (1), and
// TutorialFinished (60) has no step after it.
EnumTutorialStep TutorialManager::NextStep() const {
    return HasStep() && CurrentStep != EnumTutorialStep::TutorialFinished ? Next(CurrentStep) : EnumTutorialStep::None;
}

EnumTutorialStep TutorialManager::FormerStep() const {
    return Prev(CurrentStep);
}

bool TutorialManager::ShowTutorial() const {
    return AscensionManager::Instance()->IsFirstGame;
}

// Steps have to change through here. The counter tells a waiting routine that its step is over,
// even if the same step is set again.
void TutorialManager::SetStep(EnumTutorialStep step) {
    CurrentStep = step;
    ++_StepChanges;
}

void TutorialManager::RequestSave() const {
    if (SaveOnSheetChange) GameManager::OnPlayerAction();
}

void TutorialManager::Play(const SoundClip* clip) {
    SoundManager::Instance()->PlayClipAtPoint(clip, {.Channel = "UI"});
}

// Raising _GamesBegun voids the delayed intros of the game before. Skip then leaves the state of a
// game without tutorial, with every intro seen; only a first game goes on to clear the intros and
// open the first sheet.
void TutorialManager::OnNewGame() {
    ++_GamesBegun;
    GlobalResourceManager::Transact(EnumResource::CreativityHomesteaders, STARTING_CREATIVITY);
    GrantStartingMilitia();
    Skip();
    if (!ShowTutorial()) return;

    SeenIntros.Clear();
    DifficultyManager::Instance()->OnOpenTutorialDialog();
    ShowStepSheet(EnumTutorialStep::ChooseDifficulty, false);
    // Skip has drawn the clouds for a finished tutorial, where camps show. ChooseDifficulty hides
    // them again.
    RedrawClouds();
}

void TutorialManager::Skip() {
    // Has to come before SetStep, after which HasStep is false.
    if (HasStep()) SteamAchievementsManager::AwardAchievement(EnumAchievement::tutorial_finish);
    SetStep(EnumTutorialStep::None);
    ShowQuest = false;
    RedrawClouds();
    // Keeps the automatic intros from appearing, while ShowIntro can still open each of them on
    // request.
    SeenIntros.UnionWith(EnumValues<EnumTutorialIntro>());
}

void TutorialManager::OnChooseDifficulty() {
    // Noted before Apply, so that the two sizes can be compared afterwards.
    const Rational formerCampSize = DifficultyManager::Settings()->CampSizeModifier;
    DifficultyManager::Instance()->Apply();
    // The camps of the starting island were drawn for the former difficulty.
    if (DifficultyManager::Settings()->CampSizeModifier != formerCampSize) {
        IslandManager::Instance()->ClearAndGenerateStartingIsland();
        // The militia is kept in the units of the island, so the new island needs its own. The
        // creativity is held globally and is not granted twice.
        GrantStartingMilitia();
    }
    StatisticsManager::Current()->LoadFromCurrentGame();
    CloseStep();
}

void TutorialManager::CloseStep() {
    // Read before the step moves on. Closing Battle (23) starts QuestSelectCamp (24), which turns
    // UIShowCamps from false to true, and only such a change redraws the clouds.
    const bool showedCamps = UIShowCamps();
    const EnumTutorialStep next = NextStep();
    if (IsSheet(next)) {
        // Sheets that follow one another open silently, except the one after the choice of
        // difficulty.
        ShowStepSheet(next, CurrentStep != EnumTutorialStep::ChooseDifficulty);
    } else if (HasNextStep()) {
        StartQuest(next);
        RequestSave();
        HideSheet();
    } else {
        // Reached from TutorialFinished, and also when no tutorial is running.
        SetStep(EnumTutorialStep::None);
        HideSheet();
    }
    if (UIShowCamps() && !showedCamps) RedrawClouds();
    if (IsTutorialFinished()) SteamAchievementsManager::AwardAchievement(EnumAchievement::tutorial_finish);
}

void TutorialManager::ShowStepSheet(EnumTutorialStep step, bool isContinued) {
    if (!IsSheet(step)) {
        Log::Error("Tried to open quest {} as sheet!", EnumName(step));
        CloseStep();
        return;
    }
    // The step comes first because a missing sheet ends in CloseSheet, which compares the sheet
    // with CurrentStep. With the old step still set, it would bring the old sheet back.
    SetStep(step);
    if (ShowSheet(EnumName(step), !isContinued)) RequestSave();
}

void TutorialManager::ShowFormerSheet() {
    // Leads back from sheet to sheet, but never across a quest: from TapAndTrees (3) to Greeting
    // (2), but not from Forester (7) to QuestBuildLumberjack (6).
    if (HasFormerStep() && IsSheet(FormerStep())) ShowStepSheet(FormerStep(), false);
}

void TutorialManager::StartQuest(EnumTutorialStep step) {
    if (!IsQuest(step)) {
        Log::Error("Tried to start sheet {} as quest!", EnumName(step));
        return;
    }
    SetStep(step);
    StartRoutine(RevealQuest());
}

// The quest is hidden and untested at first, visible after one pause and tested after two. A
// change of step in between ends the routine, so that it can't reveal or release the quest of a
// later step.
Routine TutorialManager::RevealQuest() {
    const unsigned step = _StepChanges;
    ShowQuest = false;
    WaitToCompleteQuest = true;

    co_await RealSeconds(PAUSE_SECONDS);
    if (step != _StepChanges) co_return;
    Play(QuestStartedSound);
    ShowQuest = true;

    co_await RealSeconds(PAUSE_SECONDS);
    if (step == _StepChanges) WaitToCompleteQuest = false;
}

void TutorialManager::FinishQuest() {
    Play(QuestFinishedSound);
    if (!IsSheet(NextStep())) return;
    // Moving to the sheet's step at once makes HasQuest false, so OnFrame doesn't finish the same
    // quest again during the pause before the sheet opens.
    SetStep(NextStep());
    StartRoutine(ShowStepSheetLater());
}

Routine TutorialManager::ShowStepSheetLater() {
    const unsigned step = _StepChanges;
    co_await RealSeconds(PAUSE_SECONDS);
    if (step == _StepChanges) ShowStepSheet(CurrentStep, false);
}

void TutorialManager::OnFrame() {
    if (!SavegameManager::IsSaveFileValid) return;
    if (HasQuest() && !WaitToCompleteQuest && EnumTutorialStepMethods::IsCompleted(CurrentStep)) FinishQuest();
    // An open sheet holds back the search for new intros. One that is already scheduled still
    // opens when its delay is over.
    if (!IsSheetOpen()) TriggerIntros();
}

void TutorialManager::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "CurrentStep", CurrentStep);
    WriteHashSet(writer, "SeenIntros", SeenIntros);
}

void TutorialManager::LoadFromJson(const JsonValue& json) {
    const auto step = AsValueCast<EnumTutorialStep>(json, "CurrentStep");
    RequireDefined(step);
    SeenIntros = AsValue<HashSet<EnumTutorialIntro>>(json, "SeenIntros");

    ++_GamesBegun;
    SetStep(step);
    // A loaded quest skips RevealQuest: it is visible at once and can be completed on the next
    // frame.
    ShowQuest = HasQuest();
    WaitToCompleteQuest = false;
    HideSheet();
    if (IsSheet(step)) {
        // Reopening the sheet of a loaded step is no action of the player, so it must not request
        // a save.
        const ScopedValue withoutSaving(SaveOnSheetChange, false);
        ShowStepSheet(step, false);
    }
    // The islands were loaded earlier, and drew their clouds by the step of the game before.
    RedrawClouds();
}

}  // namespace rz
