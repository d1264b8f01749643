#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/system/Files.h"
#include "platform/system/Log.h"

namespace rz {

/// The shipped game on a data folder, on a simulated clock, and without a window unless `afterFrame` draws one. There
/// is one at a time.
class HeadlessGame {
public:
    /// Opens the slot that was played last, or a new game, and returns when the world is live.
    explicit HeadlessGame(const FilePath& dataFolder, std::function<void()> afterFrame = {});
    HeadlessGame(const HeadlessGame&) = delete;
    /// Nothing is saved.
    ~HeadlessGame();

    /// At sixty frames a second. Throws if the game has logged an exception.
    void RunFrames(int count = 1);
    /// Sends the game to the background for that long, and returns when the loading screen has replayed the absence.
    void GoAway(double seconds);

private:
    void RunUntilLive();
    void ThrowIfFailed() const;
    void Hear(const LogEntry& entry);

    void RunOneFrame();

    std::function<void()> AfterFrame;
    std::optional<std::string> Failure;
};

}  // namespace rz
