/*
 * Turns the pause, focus and quit events of the application into saves. Pausing or quitting takes
 * a live game offline and saves it; resuming hands over to LoadingManager, which replays the time
 * away. Completed player actions request saves too, unless one is already pending. The event
 * subscriptions made in OnCreate are undone in OnDestroy.
 */
#include "core/save/GameManager.h"

#include "core/clock/GameTimeManager.h"
#include "core/save/LoadingManager.h"
#include "core/save/SavegameManager.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/text/PercentEncode.h"
#include "foundation/text/TextOperations.h"
#include "platform/system/Application.h"
#include "platform/system/Preferences.h"
#include "platform/system/Services.h"

namespace rz {
namespace {

constexpr std::string_view RATING_PREFERENCE = "RatingPromptWasShown";

// A game still replaying its absence is offline and so does not count as live.
bool IsLive() {
    return SavegameManager::IsRunning() && !GameTimeManager::IsOffline;
}

/// No frame may follow, so whatever is on its way to the disk gets there now.
void SaveAndStop() {
    if (IsLive()) {
        // The game goes offline before the save, so the save captures it in that state. If a quit
        // follows a pause, the second call finds it offline and only finishes the running saves.
        GameTimeManager::Instance()->GoOffline();
        SavegameManager::Instance()->SaveGame();
    } else {
        SavegameManager::Instance()->FinishRunningSaves();
    }
}

std::string EncodeForUrl(std::string_view text) {
    return Replace(PercentEncode(text, "-_. "), " ", "+");
}

Routine RequestReviewAfter(float delay) {
    co_await RealSeconds(delay);
    Services::Current().Store->RequestReview();
}

}  // namespace

void GameManager::OnCreate() {
    Singleton::OnCreate();
    // The flag is static and outlives the instance, so a new manager has to clear it.
    IsQuitting = false;
    RatingPromptWasShown = Preferences::GetInt(RATING_PREFERENCE) == 1;
    Application& application = Application::Current();
    application.OnPause.Subscribe<&GameManager::OnApplicationPause>(this);
    application.OnFocus.Subscribe<&GameManager::OnApplicationFocus>(this);
    application.OnQuit.Subscribe<&GameManager::OnApplicationQuit>(this);
}

void GameManager::OnStart() {
    LiveBindingManager::T()
        .UpdateBool(IsMobile, "IsMobile")
        .UpdateBool(IsAndroid, "IsAndroid")
        .UpdateBool(IsiOS, "IsiOS");
    LiveBindingManager::T("Game").UpdateEvent([this] { QuitGame(); }, "OnQuitGame");
}

void GameManager::OnDestroy() {
    Application& application = Application::Current();
    application.OnPause.Unsubscribe<&GameManager::OnApplicationPause>(this);
    application.OnFocus.Unsubscribe<&GameManager::OnApplicationFocus>(this);
    application.OnQuit.Unsubscribe<&GameManager::OnApplicationQuit>(this);
    Singleton::OnDestroy();
}

void GameManager::OnPlayerAction(std::optional<float> delay) {
    // The pending save captures the game later, with this action in it.
    if (SavegameManager::IsSavePending()) return;
    // A delay of 0 is still a delay and takes the deferred path; only a missing one saves at once.
    if (delay) {
        SavegameManager::Instance()->SaveGameDeferred(*delay);
    } else {
        SavegameManager::Instance()->SaveGameAsync();
    }
}

void GameManager::OnApplicationPause(bool pause) {
    if (pause) {
        SaveAndStop();
    } else if (SavegameManager::IsRunning() && !SavegameManager::Instance()->IsSwitchingGame()) {
        // If the game never went offline, GoOnline returns early and starts no replay.
        LoadingManager::Instance()->GoOnline();
    }
}

void GameManager::OnApplicationFocus(bool focus) {
    // Unlike a pause, losing the focus does not call GoOffline.
    if (!focus && IsLive()) SavegameManager::Instance()->SaveGame();
}

void GameManager::OnApplicationQuit() {
    IsQuitting = true;
    SaveAndStop();
}

void GameManager::QuitGame() {
    Application::Current().RequestQuit();
}

void GameManager::ShowRatingPrompt(float delay) {
    // The exchange sets the flag and returns its old value, so a second call during the delay
    // already stops here. The preference is also written before the wait, so a prompt cut off by
    // quitting counts as shown.
    if (std::exchange(RatingPromptWasShown, true)) return;
    Preferences::SetInt(RATING_PREFERENCE, 1);
    StartRoutine(RequestReviewAfter(delay));
}

void GameManager::SendMail() const {
    SendMailRaw("Greetings developer of the Rovodazer", "");
}

void GameManager::SendMailRaw(std::string_view subject, std::optional<std::string_view> body) const {
    if (SupportAddress.empty()) return;
    std::string link = fmt::format("mailto:{}?subject={}", SupportAddress, EncodeForUrl(subject));
    if (body) link += "&body=" + EncodeForUrl(*body);
    Services::Current().Links->OpenLink(link);
}

}  // namespace rz
