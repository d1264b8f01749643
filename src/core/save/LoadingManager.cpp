/*
 * Replays the time that the game spent offline, one batch per frame, behind a loading screen.
 * GoOnline raises IsGoingOnline and opens the screen; OnFrame then runs batches until the clock is
 * no longer offline, and Finish closes the screen. A call to GoOnline during a replay only clears
 * the state text and does not start over.
 */
#include "core/save/LoadingManager.h"

#include <algorithm>

#include "core/clock/GameTimeManager.h"
#include "core/save/SavegameManager.h"
#include "foundation/Helper.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/math/TimeUnits.h"
#include "foundation/translation/Trans.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Display.h"
#include "platform/system/Log.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

/// A shorter absence is replayed too quickly to be worth skipping.
constexpr float SKIPPABLE_ABSENCE_SECONDS = 8 * SECONDS_PER_HOUR;

LiveBindingNode& Screen() {
    return LiveBindingManager::T("Loading");
}

void Skip() {
    // The event is bound even when the screen closes, so clicks outside a replay are dropped here.
    // Finish is left to the next frame's batch, which checks whether the clock is still offline.
    if (SavegameManager::IsRunning() && LoadingManager::Instance()->IsGoingOnline)
        GameTimeManager::Instance()->GoOnline(0, true);
}

}  // namespace

void LoadingManager::OnCreate() {
    Singleton::OnCreate();
    SetLoadingScreen(false);
}

void LoadingManager::OnDestroy() {
    // The flag lives on the display and would otherwise stay set after this manager is gone.
    Display::Current().IsHurrying = false;
    Singleton::OnDestroy();
}

void LoadingManager::SetState(EnumLoadingState newState, int newStateIndex) {
    const std::string key = "Loading/" + EnumName(newState);
    std::string text = " ";
    // A negative index means that the step has no number to show.
    if (newState != EnumLoadingState::None)
        text = newStateIndex >= 0 ? Trans::TranslateFormat("Strings", key, newStateIndex)
                                  : Trans::Translate("Strings", key);
    Screen().UpdateString(text, "State");
}

void LoadingManager::SetLoadingScreen(bool isActive) {
    // Opening and closing both reset the counters and the bindings, so callers write their own
    // values after this call and read the counters before it.
    TicksProcessed = 0;
    LoadingFrames = 0;
    UIManager::Instance()->LoadingScreenLandscape().SetActive(isActive);
    UIManager::Instance()->LoadingScreenPortrait().SetActive(isActive);
    Screen()
        .UpdateFloat(0, "OfflineProgress")
        .UpdateString("...", "OfflineTime")
        .UpdateString(isActive ? SavegameManager::Instance()->CurrentSavegame().Name : "", "Savegame")
        .UpdateBool(false, "WorldReady")
        .UpdateBool(false, "ShowSkip")
        .UpdateEvent(Skip, "OnSkip");
}

void LoadingManager::GoOnline() {
    SetState(EnumLoadingState::None);
    if (!GameTimeManager::IsOffline || IsGoingOnline) return;

    const GameTimeManager& clock = *GameTimeManager::Instance();
    IsGoingOnline = true;
    SetLoadingScreen(true);
    // The length of the whole absence is kept, as ShowProgress decides by it in every later frame
    // whether skipping is offered.
    OfflineSecondsToNow = clock.OfflineSecondsToNow();
    Screen()
        .UpdateString(Helper::SecondsToHumanTimeString(OfflineSecondsToNow), "OfflineTime")
        .UpdateBool(true, "WorldReady");
    Log::Info("Going online processing at least {} offline ticks.", clock.OfflineTicksToNow(true));
    stopwatch = {};
}

void LoadingManager::OnFrame() {
    if (SavegameManager::IsRunning() && IsGoingOnline) ReplayBatch();
    // After a failed load the screen stays up too, but then it only waits for the player.
    const bool isReplaying = SavegameManager::IsRunning() && IsGoingOnline;
    // The state is read again after the batch, so the frame that finishes the replay already stops
    // hurrying, unless a game is being switched.
    Display::Current().IsHurrying = isReplaying || SavegameManager::Instance()->IsSwitchingGame();
}

void LoadingManager::ReplayBatch() {
    ++LoadingFrames;
    TicksProcessed += GameTimeManager::Instance()->GoOnline(MaxEventsPerFrame);
    if (GameTimeManager::IsOffline) {
        ShowProgress();
    } else {
        Finish();
    }
}

void LoadingManager::ShowProgress() const {
    // The total is estimated anew each frame from the ticks done and those left: 300 done with 900
    // left gives 300 / 1200, or 0.25. The lower bound of 1 prevents a division by zero.
    const int total = std::max(TicksProcessed + GameTimeManager::Instance()->OfflineTicksToNow(true), 1);
    Screen()
        .UpdateFloat(static_cast<float>(TicksProcessed) / static_cast<float>(total), "OfflineProgress")
        .UpdateBool(OfflineSecondsToNow > SKIPPABLE_ABSENCE_SECONDS, "ShowSkip");
}

void LoadingManager::Finish() {
    IsGoingOnline = false;
    // The log comes before SetLoadingScreen, which sets both counters back to 0.
    Log::Info("Finished offline processing in {}ms with {} ticks processed in {} frames.",
              FormatText("{0:N}", stopwatch.ElapsedMilliseconds()), TicksProcessed, LoadingFrames);
    SetLoadingScreen(false);
}

}  // namespace rz
