#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/content/EnumPopulation.h"
#include "foundation/Singleton.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/collections/HashSet.h"
#include "foundation/json/IJsonSerializableObject.h"
#include "meta/tutorial/EnumTutorialIntro.h"
#include "meta/tutorial/EnumTutorialStep.h"
#include "platform/scene/Routine.h"
#include "ui/shell/EnumDialog.h"

namespace rz {

class SoundClip;

/// Leads through the first playthrough with sheets and quests, revealing the interface as it goes, and shows the intro
/// and help sheets. A game reset leaves it alone: only a load or a new game changes its course.
class TutorialManager final : public Singleton<TutorialManager>,
                              public ILiveBindingObject,
                              public IJsonSerializableObject {
public:
    const SoundClip* SheetOpenSound = nullptr;
    const SoundClip* SheetOpenFemaleSound = nullptr;
    const SoundClip* QuestStartedSound = nullptr;
    const SoundClip* QuestFinishedSound = nullptr;

    /// The intros already shown or about to be.
    HashSet<EnumTutorialIntro> SeenIntros;
    /// The sheet on screen; empty when there is none.
    std::string OpenSheetIdentifier;
    /// None when no tutorial runs.
    EnumTutorialStep CurrentStep = EnumTutorialStep::None;
    bool SaveOnSheetChange = true;
    bool ShowQuest = false;
    /// A new quest is not tested at first, so that the player gets to read one that is already met.
    bool WaitToCompleteQuest = false;

    [[nodiscard]] bool IsTutorialFinished() const { return CurrentStep == EnumTutorialStep::None; }
    [[nodiscard]] bool HasStep() const { return !IsTutorialFinished(); }
    [[nodiscard]] bool HasQuest() const { return EnumTutorialStepMethods::IsQuest(CurrentStep); }
    [[nodiscard]] EnumTutorialStep NextStep() const;
    [[nodiscard]] bool HasNextStep() const { return NextStep() != EnumTutorialStep::None; }
    [[nodiscard]] EnumTutorialStep FormerStep() const;
    [[nodiscard]] bool HasFormerStep() const { return FormerStep() != EnumTutorialStep::None; }
    [[nodiscard]] std::string QuestText() const;
    [[nodiscard]] bool IsSheetOpen() const { return !OpenSheetIdentifier.empty(); }
    /// Whether a new game begins with the tutorial.
    [[nodiscard]] bool ShowTutorial() const;
    /// Whether the researcher speaks instead of the usual adviser.
    [[nodiscard]] bool IsSheetByFemale() const;
    [[nodiscard]] bool IsQuestByFemale() const;

    // What the player has been introduced to so far.
    [[nodiscard]] bool UIShowConstruction() const { return IsPast(EnumTutorialStep::Building); }
    [[nodiscard]] bool UIShowPopulation() const { return IsPast(EnumTutorialStep::PopulationIcon); }
    [[nodiscard]] bool UIShowGarrison() const { return IsPast(EnumTutorialStep::PopulationProduction); }
    [[nodiscard]] bool UIShowCamps() const { return IsPast(EnumTutorialStep::Battle); }
    [[nodiscard]] bool UIShowResearch() const { return IsPast(EnumTutorialStep::Research); }
    [[nodiscard]] bool UIShowCoins() const { return IsPast(EnumTutorialStep::QuestHaveColonists); }
    [[nodiscard]] bool UIShowShips() const { return IsPast(EnumTutorialStep::QuestBuildShip); }
    [[nodiscard]] bool UIShowIslands() const { return IsPast(EnumTutorialStep::IslandListTeaser); }
    [[nodiscard]] bool UIShowRoutes() const { return IsPast(EnumTutorialStep::QuestDiscoverIsland); }
    [[nodiscard]] bool UIShowPortals() const;
    /// How many building materials the head-up display lists; no value means all.
    [[nodiscard]] std::optional<int> UIMaterialCount() const;

    // Steps

    void OnNewGame();
    /// Ends the tutorial and marks every intro as seen.
    void Skip();
    void OnChooseDifficulty();
    /// Goes on to the next step.
    void CloseStep();
    void StartQuest(EnumTutorialStep step);
    void FinishQuest();
    /// A sheet that `isContinued` from the one before opens silently.
    void ShowStepSheet(EnumTutorialStep step, bool isContinued);
    void ShowFormerSheet();

    // Sheets

    /// Returns whether a sheet of that name exists.
    bool ShowSheet(std::string_view identifier, bool playSound);
    /// Closes the open sheet. If that was covering the sheet of the current step, the step's sheet comes back.
    void CloseSheet();
    /// The back key.
    void Close();

    // Intros and help

    [[nodiscard]] bool HasSeenIntro(EnumTutorialIntro intro) const { return SeenIntros.Contains(intro); }
    /// Shows the intro, seen or not, at once or after `delay` seconds.
    void ShowIntro(EnumTutorialIntro intro, std::optional<float> delay = std::nullopt);
    [[nodiscard]] bool HasPopulationIntro(EnumPopulation population) const;
    void ShowPopulationIntro(EnumPopulation population, bool onlyIfNotSeen, std::optional<float> delay = std::nullopt);
    /// The tier has its first inhabitants.
    void ReachedPopulation(EnumPopulation population);
    void PalaceStartedToBuild();
    /// Returns whether the dialog has a help sheet.
    bool ShowHelpSheet(EnumDialog dialog, bool playSound);

    void OnCreate() override;
    void OnFrame() override;
    void UpdateLiveBindings(LiveBindingNode& node) override;
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

private:
    [[nodiscard]] bool IsPast(EnumTutorialStep step) const { return IsTutorialFinished() || CurrentStep > step; }
    /// Whether an intro or help sheet is open in place of the current step's sheet.
    [[nodiscard]] bool IsStepSheetCovered() const;
    void SetStep(EnumTutorialStep step);
    void RequestSave() const;
    static void Play(const SoundClip* clip);
    void HideSheet();
    void TriggerIntros();
    void ScheduleIntro(EnumTutorialIntro intro);

    Routine RevealQuest();
    Routine ShowStepSheetLater();
    Routine ShowIntroLater(EnumTutorialIntro intro, float delay);

    // A delayed display notes these and gives up when they have moved on.
    unsigned _StepChanges = 0;
    unsigned _GamesBegun = 0;
};

}  // namespace rz
