// What the interface shows of the tutorial, and what it hides because of it.

#include "economy/production/MagicManager.h"
#include "foundation/binding/LiveBindingManager.h"
#include "meta/addons/AddOnManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

// Matches case and any position, as in ResearchTree or QuestResearchSawMill.
bool IsAboutResearch(std::string_view name) {
    return name.find("Research") != std::string_view::npos;
}

}  // namespace

std::string TutorialManager::QuestText() const {
    return HasQuest() ? EnumTutorialStepMethods::Text(CurrentStep) : "";
}

// Goes by the sheet on screen, not by the step, so the help sheet of the research dialog counts
// too.
bool TutorialManager::IsSheetByFemale() const {
    return IsAboutResearch(OpenSheetIdentifier);
}

// QuestOpenHomesteaderTree belongs to research but lacks the word in its name, so it is listed by
// itself.
bool TutorialManager::IsQuestByFemale() const {
    return HasQuest() &&
           (IsAboutResearch(EnumName(CurrentStep)) || CurrentStep == EnumTutorialStep::QuestOpenHomesteaderTree);
}

bool TutorialManager::UIShowPortals() const {
    return UIShowRoutes() &&
           (AddOnManager::IsActive(EnumAddOn::RiduRaziRavozErazedu) || MagicManager::Instance()->HasPortals());
}

// One material up to and including Harvester (35), two from QuestBuildCiderMaker (36) to
// QuestHaveColonists (44), and all from Colonists (45) on. Without a tutorial IsPast is true for
// every step, so all are listed.
std::optional<int> TutorialManager::UIMaterialCount() const {
    if (IsPast(EnumTutorialStep::QuestHaveColonists)) return std::nullopt;
    return IsPast(EnumTutorialStep::Harvester) ? 2 : 1;
}

void TutorialManager::OnCreate() {
    Singleton::OnCreate();
    const auto skip = [this] {
        Skip();
        UIManager::Instance()->CloseDialog(false);
    };
    LiveBindingNode& node = LiveBindingManager::T("Tutorial");
    node.UpdateEvent([this] { CloseSheet(); }, "OnCloseSheet")
        .UpdateEvent([this] { CloseStep(); }, "OnCloseStep")
        .UpdateEvent([this] { ShowFormerSheet(); }, "OnShowFormerSheet")
        .UpdateEvent(skip, "OnSkip");
    // Gives every intro an event of its own, such as ShowPalaceIntro. The intro is captured by
    // value because the handler runs long after the loop variable is gone.
    for (const EnumTutorialIntro intro : EnumValues<EnumTutorialIntro>()) {
        node.UpdateEvent([this, intro] { ShowIntro(intro); }, "Show" + EnumName(intro) + "Intro");
    }
    HideSheet();
}

void TutorialManager::UpdateLiveBindings(LiveBindingNode& node) {
    node.UpdateBool(IsTutorialFinished(), "IsFinished")
        .UpdateEvent([this] { OnChooseDifficulty(); }, "OnChooseDifficulty")
        .UpdateBool(HasStep(), "CanBeSkipped");
    // HasQuest alone is not enough: ShowQuest holds the quest back during the first pause of
    // RevealQuest.
    node.T("Quest")
        .UpdateBool(HasQuest() && ShowQuest)
        .UpdateBool(IsQuestByFemale(), "IsFemale")
        .UpdateString(QuestText(), "Text");
    // These follow from the current step and are all true without a tutorial, except ShowPortals,
    // which also needs the add-on or existing portals.
    node.T("UI")
        .UpdateBool(UIShowCoins(), "ShowCoins")
        .UpdateBool(UIShowGarrison(), "ShowGarrison")
        .UpdateBool(UIShowPopulation(), "ShowPopulation")
        .UpdateBool(UIShowConstruction(), "ShowConstruction")
        .UpdateBool(UIShowShips(), "ShowShips")
        .UpdateBool(UIShowRoutes(), "ShowRoutes")
        .UpdateBool(UIShowPortals(), "ShowPortals")
        .UpdateBool(UIShowIslands(), "ShowIslands")
        .UpdateBool(UIShowResearch(), "ShowResearch");
}

}  // namespace rz
