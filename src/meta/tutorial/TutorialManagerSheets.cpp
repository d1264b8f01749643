// The sheet display, and the intro and help sheets that use it.

#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "economy/research/ResearchManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Log.h"
#include "ui/shell/UIManager.h"
#include "world/generation/MapGeneratorSettings.h"

namespace rz {
namespace {

constexpr float INTRO_DELAY_SECONDS = 1;

std::string HelpSheetOf(EnumDialog dialog) {
    return EnumName(dialog) + "Help";
}

// Ascension shares its sheet with the help of its dialog, AscensionHelp. The others have their
// own, such as IntroPalace.
std::string SheetOf(EnumTutorialIntro intro) {
    return intro == EnumTutorialIntro::Ascension ? HelpSheetOf(EnumDialog::Ascension) : "Intro" + EnumName(intro);
}

// Tiers without an intro give no value, which callers take as nothing to show.
std::optional<EnumTutorialIntro> IntroOf(EnumPopulation population) {
    switch (population) {
        case EnumPopulation::Townsmen: return EnumTutorialIntro::PopulationTownsmen;
        case EnumPopulation::Merchants: return EnumTutorialIntro::PopulationMerchants;
        case EnumPopulation::Rovodazer: return EnumTutorialIntro::PopulationRovodazer;
        case EnumPopulation::Workers: return EnumTutorialIntro::PopulationWorkers;
        default: return std::nullopt;
    }
}

}  // namespace

bool TutorialManager::ShowSheet(std::string_view identifier, bool playSound) {
    const UIManager& ui = *UIManager::Instance();
    // Set before anything else, because both the choice of sound and CloseSheet read it.
    OpenSheetIdentifier = identifier;
    if (!UIManager::ShowOnlyChild(ui.Sheets(), OpenSheetIdentifier)) {
        Log::Warning("Did not found tutorial sheet '{}'!", OpenSheetIdentifier);
        // If an intro or help sheet is missing, this brings back the sheet of the current step. If
        // that one is missing itself, it doesn't count as covered, so CloseSheet hides the display
        // and the two methods don't call each other endlessly.
        CloseSheet();
        return false;
    }
    // While a message is open the container stays inactive, yet the sheet already counts as open.
    ui.SheetContainer().SetActive(!ui.IsMessageOpen());
    if (playSound) Play(IsSheetByFemale() ? SheetOpenFemaleSound : SheetOpenSound);
    return true;
}

void TutorialManager::HideSheet() {
    UIManager::Instance()->SheetContainer().SetActive(false);
    // The empty identifier is what IsSheetOpen goes by, so it has to be cleared together with the
    // container.
    OpenSheetIdentifier.clear();
}

// With the step at Forester, an open IntroPalace covers the step's sheet, while the open sheet
// Forester does not. During a quest nothing is covered.
bool TutorialManager::IsStepSheetCovered() const {
    return IsSheetOpen() && EnumTutorialStepMethods::IsSheet(CurrentStep) &&
           OpenSheetIdentifier != EnumName(CurrentStep);
}

void TutorialManager::CloseSheet() {
    // Only the step's own sheet leads on, so the tutorial would be stuck without it.
    if (IsStepSheetCovered()) {
        ShowSheet(EnumName(CurrentStep), false);
    } else {
        HideSheet();
    }
}

// An intro or help sheet is just closed, while the step's own sheet leads on to the next step.
// ChooseDifficulty ignores the key, since that step needs a choice.
void TutorialManager::Close() {
    if (!IsSheetOpen()) return;
    if (!EnumTutorialStepMethods::IsSheet(CurrentStep) || IsStepSheetCovered()) {
        CloseSheet();
    } else if (CurrentStep != EnumTutorialStep::ChooseDifficulty) {
        CloseStep();
    }
}

bool TutorialManager::ShowHelpSheet(EnumDialog dialog, bool playSound) {
    return ShowSheet(HelpSheetOf(dialog), playSound);
}

void TutorialManager::ShowIntro(EnumTutorialIntro intro, std::optional<float> delay) {
    // Marked as seen before the delay, not after it. TriggerIntros runs again on the next frames
    // and would otherwise start another routine each time.
    SeenIntros.Add(intro);
    if (delay) {
        StartRoutine(ShowIntroLater(intro, *delay));
    } else {
        ShowSheet(SheetOf(intro), true);
    }
}

// Compares the game and not the step: the intro still appears if the tutorial moves on meanwhile,
// but not after a load or a new game.
Routine TutorialManager::ShowIntroLater(EnumTutorialIntro intro, float delay) {
    const unsigned game = _GamesBegun;
    co_await RealSeconds(delay);
    if (game == _GamesBegun) ShowIntro(intro);
}

void TutorialManager::ScheduleIntro(EnumTutorialIntro intro) {
    if (!HasSeenIntro(intro)) ShowIntro(intro, INTRO_DELAY_SECONDS);
}

bool TutorialManager::HasPopulationIntro(EnumPopulation population) const {
    return IntroOf(population).has_value();
}

// With `onlyIfNotSeen` false, an intro that was already seen is shown again. Tiers without one are
// ignored.
void TutorialManager::ShowPopulationIntro(EnumPopulation population, bool onlyIfNotSeen, std::optional<float> delay) {
    const std::optional<EnumTutorialIntro> intro = IntroOf(population);
    if (intro && !(onlyIfNotSeen && HasSeenIntro(*intro))) ShowIntro(*intro, delay);
}

void TutorialManager::ReachedPopulation(EnumPopulation population) {
    ShowPopulationIntro(population, true, INTRO_DELAY_SECONDS);
}

void TutorialManager::PalaceStartedToBuild() {
    ScheduleIntro(EnumTutorialIntro::Palace);
}

void TutorialManager::TriggerIntros() {
    const EnumDialog dialog = UIManager::Instance()->OpenDialogIdentifier;
    const Island& island = *IslandManager::CurrentIsland();
    // Evaluated anew on each call, from the open dialog, the research and the current island.
    // Region depends on the research, whereas RegionSouthern and RegionNorthern wait until the
    // current island lies there.
    const std::pair<EnumTutorialIntro, bool> triggers[] = {
        {EnumTutorialIntro::Routes, dialog == EnumDialog::Routes || dialog == EnumDialog::Route},
        {EnumTutorialIntro::Region, ResearchManager::Instance()->IsResearched(EnumResearch::RegionSouthern)},
        {EnumTutorialIntro::RegionSouthern, island.Region() == EnumRegion::Southern},
        {EnumTutorialIntro::RegionNorthern, island.Region() == EnumRegion::Northern},
        {EnumTutorialIntro::IsleOfMagicians,
         island.MapSettings->SpecialIslandType == EnumSpecialIslandType::IsleOfMagicians},
        {EnumTutorialIntro::Ascension, dialog == EnumDialog::Ascension},
    };
    for (const auto& [intro, isMet] : triggers) {
        // A condition may stay true for many frames; ScheduleIntro passes over intros already
        // seen, so each is scheduled once.
        if (isMet) ScheduleIntro(intro);
    }
}

}  // namespace rz
