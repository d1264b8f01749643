#pragma once

#include "core/save/EnumLoadingState.h"
#include "foundation/Singleton.h"
#include "platform/system/Time.h"

namespace rz {

/// Runs the loading screen, and behind it the replay of the player's absence, a batch of events each frame.
class LoadingManager final : public Singleton<LoadingManager> {
public:
    /// Authored.
    int MaxEventsPerFrame = 2000;
    /// True while a replay runs.
    bool IsGoingOnline = false;

    /// Names the step on the loading screen; an index of 0 or more is filled into the text.
    static void SetState(EnumLoadingState newState, int newStateIndex = -1);
    void SetLoadingScreen(bool isActive);

    /// Starts the replay, unless the clock is online or one runs already.
    void GoOnline();
    void Reset() { IsGoingOnline = false; }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ReplayBatch();
    void ShowProgress() const;
    void Finish();

    int TicksProcessed = 0;
    int LoadingFrames = 0;
    /// The whole absence, measured when the replay started.
    float OfflineSecondsToNow = 0;
    Stopwatch stopwatch;
};

}  // namespace rz
