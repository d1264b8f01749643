/*
 * Sets up the interface shell and binds its buttons to the manager's methods. OnCreate settles the
 * orientation and closes dialogs, prompts and the field menu; OnStart then publishes the bindings
 * and begins to listen for clicks. Portrait and landscape each have their own objects, of which
 * Roots() gives the current set, and CheckScreenOrientation swaps them when the screen changes
 * shape.
 */
#include "ui/shell/UIManager.h"

#include "foundation/Helper.h"
#include "foundation/SceneOperations.h"
#include "foundation/binding/LiveBindingEvent.h"
#include "foundation/binding/LiveBindingManager.h"
#include "meta/achievements/SteamAchievementsManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "platform/controls/Image.h"
#include "platform/system/Display.h"
#include "platform/system/Time.h"
#include "ui/selection/FieldPanelHandler.h"
#include "ui/sound/SoundManager.h"

namespace rz {
namespace {

constexpr float CLICK_VOLUME = 0.6f;

void PlayInterfaceSound(const SoundClip* clip, float volume = 1) {
    SoundManager::Instance()->PlayClipAtPoint(clip, {.Volume = volume, .Channel = "UI"});
}

void ShowHelpOf(EnumDialog dialog) {
    SteamAchievementsManager::AwardAchievement(
        dialog == EnumDialog::Settings ? EnumAchievement::special_credits : EnumAchievement::tutorial_open_help_dialog);
    TutorialManager::Instance()->ShowHelpSheet(dialog, true);
}

}  // namespace

UIManager::UIManager() : fieldPanelHandler(std::make_unique<FieldPanelHandler>()) {}

// Defined here, where FieldPanelHandler is a complete type, as deleting it through the unique_ptr
// requires.
UIManager::~UIManager() = default;

void UIManager::OnCreate() {
    Singleton::OnCreate();
    // Both canvases are set to the initial orientation first. CheckScreenOrientation returns early
    // when that already fits and would leave them as the scene had them.
    Landscape.Canvas->SetActive(!_IsPortrait);
    Portrait.Canvas->SetActive(_IsPortrait);
    CheckScreenOrientation();
    CloseDialog();
    ClosePrompt();
    CloseFieldMenu();
    InitOptions();
}

void UIManager::OnStart() {
    InitLiveBindings();
    InitSettingsBindings();
    InitDeveloperCommands();
    LiveBindingEvent::OnClick.Subscribe<&UIManager::PlayClick>(this);
    SetIsCornerMenuCollapsed(true);
    // Leaves the flag as it is and only publishes it to the binding.
    SetRetreatUnlocked(_RetreatUnlocked);
    CheckDeviceLanguage();
}

void UIManager::OnDestroy() {
    // The subscription holds a pointer to this object, so it must end before the object does.
    LiveBindingEvent::OnClick.Unsubscribe<&UIManager::PlayClick>(this);
    Singleton::OnDestroy();
}

void UIManager::InitLiveBindings() {
    LiveBindingNode& dialogs = LiveBindingManager::T("Dialogs");
    dialogs.UpdateEvent([this] { CloseDialog(); }, "OnCloseDialog")
        .UpdateEvent([this] { CloseDialog(); }, "OnDialogBackgroundClick");
    for (const EnumDialog dialog : EnumValues<EnumDialog>()) {
        // The dialog is captured by value, because the command runs long after the loop variable
        // is gone. Population, for example, is bound as "OpenPopulationDialog".
        const auto open = [this, dialog] {
            if (dialog == EnumDialog::Construction) {
                OpenConstructionDialog();
            } else {
                OpenDialog(dialog);
            }
        };
        dialogs.UpdateEvent(open, "Open" + EnumName(dialog) + "Dialog");
    }
    const auto openHelp = [this] {
        if (IsDialogOpen()) ShowHelpOf(OpenDialogIdentifier);
    };
    dialogs.UpdateEvent(openHelp, "OnOpenHelpDialog");

    LiveBindingManager::T()
        .UpdateEvent([this] { OpenQuitPrompt(); }, "Prompts", "OpenQuitPrompt")
        .UpdateEvent([this] { ClosePrompt(); }, "Prompts", "OnClose")
        .UpdateEvent([this] { CloseFieldMenu(); }, "FieldMenu", "OnClose")
        .UpdateEvent([this] { CloseShipPanel(); }, "SelectionShipPanel", "OnClose")
        .UpdateEvent([this] { SetIsCornerMenuCollapsed(false); }, "CornerMenu", "OnExpand")
        .UpdateEvent([this] { SetIsCornerMenuCollapsed(true); }, "CornerMenu", "OnCollapse")
        .UpdateBool(_IsPortrait, "UI", "IsPortrait");
    LiveBindingManager::T("Selection", "Camp")
        .UpdateEvent([this] { ToggleRetreatUnlocked(); }, "OnToggleRetreatUnlocked");
}

bool UIManager::ShowOnlyChild(SceneObject& parent, std::string_view name) {
    bool hasMatch = false;
    for (SceneObject* child : Children(parent)) {
        // Without a match all children end up switched off and the result is false, so callers can
        // notice an unknown name.
        const bool matches = EqualsIgnoringCase(child->Name, name);
        child->SetActive(matches);
        hasMatch |= matches;
    }
    return hasMatch;
}

void UIManager::CheckScreenOrientation() {
    const Vec2i screen = Display::Current().Size;
    // A square screen counts as portrait.
    const bool isPortrait = screen.x <= screen.y;
    if (isPortrait == _IsPortrait) return;
    // Must be fetched before the flag changes, since Roots() follows _IsPortrait and would
    // otherwise return the new interface for both sides.
    const InterfaceRoots& former = Roots();
    _IsPortrait = isPortrait;
    LiveBindingManager::T("UI", "IsPortrait").UpdateBool(isPortrait);
    Roots().TakeOverFrom(former);
}

void UIManager::SetIsCornerMenuCollapsed(bool collapsed) {
    _IsCornerMenuCollapsed = collapsed;
    LiveBindingManager::T("CornerMenu", "IsCollapsed").UpdateBool(collapsed);
}

void UIManager::ShowBlank(Color color, float fadeIn, float fadeOut) {
    StartRoutine(FadeBlank(color, fadeIn, fadeOut));
}

Routine UIManager::FadeBlank(Color color, float fadeIn, float fadeOut) {
    const double start = Time::RealTime();
    Blank().SetActive(true);
    for (float t = 0; t < fadeIn + fadeOut; t = static_cast<float>(Time::RealTime() - start)) {
        // With a fadeIn of 0.5 and a fadeOut of 1, alpha is 0.5 at t = 0.25, and t = 1 passes 0.5
        // to CosLerp. A length of zero causes no division by zero: without fadeIn the first branch
        // is never taken, and without fadeOut the loop ends before the second.
        color.a = t < fadeIn ? t / fadeIn : 1 - Helper::CosLerp((t - fadeIn) / fadeOut);
        // Asked anew in each frame, so that after a rotation in the middle of a fade the image of
        // the new interface is tinted. TakeOverFrom has switched its blank on by then.
        Roots().BlankImage->Tint = color;
        co_await NextFrame();
    }
    Blank().SetActive(false);
}

void UIManager::PlayClick() {
    PlayInterfaceSound(ClickSound, CLICK_VOLUME);
}

void UIManager::PlayDialogOpen() {
    PlayInterfaceSound(DialogOpenSound);
}

void UIManager::PlayMonumentUpgrade() {
    PlayInterfaceSound(MonumentUpgradeSound);
}

void UIManager::PlayMonumentFinished() {
    PlayInterfaceSound(MonumentFinishedSound);
}

}  // namespace rz
