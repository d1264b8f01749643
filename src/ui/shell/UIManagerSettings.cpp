/*
 * Sets up the player's options and the links and buttons of the settings, checks the device
 * language, and renders the active island into a picture to share. InitOptions attaches the hooks
 * that turn a scaling value into a canvas width, and InitSettingsBindings ties the buttons to
 * their actions. CheckDeviceLanguage opens a dialog when a translation is incomplete, and a stored
 * preference ends the checks once the language is settled.
 */
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/save/GameManager.h"
#include "foundation/Helper.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/translation/Trans.h"
#include "foundation/translation/TranslationManager.h"
#include "meta/achievements/SteamAchievementsManager.h"
#include "platform/controls/Canvas.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "platform/system/Services.h"
#include "ui/graphics/GraphicsManager.h"
#include "ui/shell/UIManager.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/map/MapManager.h"

namespace rz {
namespace {

constexpr std::string_view LANGUAGE_CHECKED_KEY = "Translation.CheckedDeviceLanguage";
constexpr int TABLET_SCALING = -5;
constexpr int PICTURE_MARGIN_CELLS = 3;
constexpr int PICTURE_QUALITY = 95;

// A wider reference makes the interface smaller.
int PortraitReferenceWidth(int scaling) {
    // 0 gives 1080, -5 gives 1080 + 1080 * 0.25 = 1350 and -20 gives 2160; a positive value is
    // held at 1080. The cast keeps the fraction, which integer division would drop.
    return Helper::LerpClamp(1080, 2160, static_cast<float>(-scaling) / 20);
}
int LandscapeReferenceWidth(int scaling) {
    return Helper::Lerp(3188, 4088, static_cast<float>(scaling) / 10 + 1);
}

std::string ScalingText(int scaling) {
    return Helper::Percentage(1 + static_cast<float>(scaling) / 40);
}

void SetReferenceWidth(Canvas& scaler, int width) {
    scaler.SetReferenceResolution({static_cast<float>(width), scaler.ReferenceResolution().y});
}

void OpenLink(const std::string& address) {
    if (!address.empty()) Services::Current().Links->OpenLink(address);
}

/// A view of the whole active island, which the limits of the player's camera do not bind.
Camera IslandCamera(Vec2i pictureSize) {
    const MapManager& map = *MapManager::Instance();
    // The margin is added on both sides: a map 20 cells wide gives 26 cells, and an orthographic
    // size of 13 cells.
    const int cells = IslandManager::CurrentIsland()->MapSettings->MapSize.x + 2 * PICTURE_MARGIN_CELLS;
    // A copy of the main camera, so aiming it at the map leaves the player's view where it is.
    Camera camera = Camera::Main();
    camera.TargetSize = pictureSize;
    camera.Position = map.Center();
    camera.OrthographicSize = map.CellSize() * static_cast<float>(cells) / 2;
    return camera;
}

}  // namespace

void UIManager::InitOptions() {
    // Worked out when the default is asked for, not here, so IsTablet need not be known yet.
    UIScaling.LazyDefaultValue = [] { return GraphicsManager::IsTablet ? TABLET_SCALING : 0; };
    UIScaling.ValueDisplay = ScalingText;
    UIScaling.UpdateCallback = [this](int scaling, int) {
        SetReferenceWidth(*Portrait.CanvasScaler, PortraitReferenceWidth(scaling));
    };
    UIScalingLandscape.ValueDisplay = ScalingText;
    UIScalingLandscape.UpdateCallback = [this](int scaling, int) {
        SetReferenceWidth(*Landscape.CanvasScaler, LandscapeReferenceWidth(scaling));
    };

    // Init comes after the hooks are in place, so that it can already rely on them.
    UseCustomCursor.Init();
    UIScaling.Init();
    UIScalingLandscape.Init();
    for (SettingsBoolOption* option : {&ShowShipGhosts, &UnlimitedZoom, &ShowSliderButtons, &ShowSelectionRates,
                                       &ShowSavegameShortcut, &ShowPipette}) {
        option->Init();
    }
}

void UIManager::InitSettingsBindings() {
    const auto openChat = [this] {
        SteamAchievementsManager::AwardAchievement(EnumAchievement::special_discord);
        OpenLink(ChatAddress);
    };
    // The links read their address when pressed, but the Has flags are taken once here, so an
    // address that changes later needs this method to run again.
    LiveBindingManager::T("ExternalLinks")
        .UpdateBool(!ChatAddress.empty(), "HasChat")
        .UpdateBool(!WikiAddress.empty(), "HasWiki")
        .UpdateBool(!GameManager::Instance()->SupportAddress.empty(), "HasMail")
        .UpdateEvent(openChat, "OnOpenDiscord")
        .UpdateEvent([this] { OpenLink(WikiAddress); }, "OnOpenWiki")
        .UpdateEvent([] { GameManager::Instance()->SendMail(); }, "OnSendMail");

    // The menu collapses even when the picture could not be saved, as ShareIslandScreenshot
    // handles that failure itself.
    const auto sharePicture = [this] {
        ShareIslandScreenshot();
        SetIsCornerMenuCollapsed(true);
    };
    // The engine is built and released with the game, so the two share a version.
    LiveBindingManager::T()
        .UpdateEvent(sharePicture, "UI", "ShareScreenshot")
        .UpdateString(fmt::format("App-Version: {0}; Engine: {0}", Application::Version()), "Version");
}

void UIManager::CheckDeviceLanguage() {
    if (Preferences::GetInt(LANGUAGE_CHECKED_KEY) != 0) return;
    const TranslationManager& texts = *TranslationManager::Instance();
    if (texts.CurrentLanguageIsFromExternal() && !TranslationManager::IsAlwaysComplete(texts.CurrentLanguage()) &&
        !texts.IsCurrentTranslationComplete()) {
        // The preference stays unset until the player answers, so if the game ends with the dialog
        // open, the next check starts afresh.
        ShowLanguageIncompleteDialog();
    } else {
        Preferences::SetInt(LANGUAGE_CHECKED_KEY, 1);
    }
}

void UIManager::ShowLanguageIncompleteDialog() {
    const TranslationManager& texts = *TranslationManager::Instance();
    const std::string share = Helper::Percentage(texts.TranslationProgress(texts.CurrentLanguage()));
    LanguageIncompleteDialog().SetActive(true);
    LiveBindingManager::T("Translation")
        .UpdateString(Trans::TranslateFormat("Strings", "Translation/Incomplete", share), "DetectionText")
        .UpdateEvent([this] { CloseLanguageIncompleteDialog(true); }, "OnUseIncomplete")
        .UpdateEvent([this] { CloseLanguageIncompleteDialog(false); }, "OnUseEnglish");
}

// Either answer stores the preference, so the question is not put again. Keeping the incomplete
// translation needs no change of language.
void UIManager::CloseLanguageIncompleteDialog(bool useIncomplete) {
    if (!useIncomplete) TranslationManager::Instance()->SetCurrentLanguage("en", false);
    LanguageIncompleteDialog().SetActive(false);
    Preferences::SetInt(LANGUAGE_CHECKED_KEY, 1);
}

void UIManager::ShareIslandScreenshot() {
    SteamAchievementsManager::AwardAchievement(EnumAchievement::special_share_island_image);
    // The name is precise to the second, so another picture within the same second takes the same
    // name and replaces the first.
    const FilePath file = Files::DataFolder() / ("screenshot_" + DateTime::Now().Format("yy_MM_dd_HH_mm_ss") + ".jpg");
    try {
        const Picture picture = IslandCamera(screenshotTexture).Render();
        Files::Replace(file, Renderer::Current().EncodeJpeg(picture, PICTURE_QUALITY));
    } catch (const std::exception& failure) {
        // A logged exception would stop the game, and the game is sound.
        Log::Error("Could not save the island picture: {}", failure.what());
        // Without this the sharing would be handed a file that may not exist.
        return;
    }
    Services::Current().Sharing->Share(file, "", "");
}

}  // namespace rz
