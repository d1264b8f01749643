#pragma once

#include <optional>
#include <string>

#include "core/save/Savegame.h"
#include "foundation/json/JsonFiles.h"

namespace rz {

/// One snapshot of the game on its way to the disk, into a slot or into a new backup of it. It is written to a staging
/// file and renamed once it is whole, both in the background. Failures are logged.
///
/// It is an object rather than a routine so that it can be hurried: an application that quits gets no further frames.
class StagedSave {
public:
    /// Captures the game at once. The slot is copied, so that a later switch does not redirect the write.
    StagedSave(const IJsonSerializableObject& game, Savegame target, bool isBackup);

    /// Takes the next step if the last is done. Call it once a frame.
    void Advance();
    /// Takes all remaining steps, waiting for each.
    void Finish();

    [[nodiscard]] bool HasEnded() const { return Stage == Step::Saved || Stage == Step::Failed; }
    [[nodiscard]] bool HasFailed() const { return Stage == Step::Failed; }
    /// It failed because the disk is full or refuses writing. Logged as an error only.
    [[nodiscard]] bool HasRunOutOfRoom() const { return RanOutOfRoom; }
    [[nodiscard]] bool IsBackupSave() const { return IsBackup; }

private:
    enum class Step { Captured, Writing, Swapping, Saved, Failed };

    [[nodiscard]] bool IsBusy() const;
    void TakeStep();
    [[nodiscard]] FilePath StagingFile() const;
    [[nodiscard]] Task<void> StartSwap();

    Savegame Target;
    bool IsBackup;
    bool RanOutOfRoom = false;
    Step Stage = Step::Captured;
    std::optional<std::string> Document;
    std::optional<FileWriteTask> Write;
    std::optional<Task<void>> Swap;
};

}  // namespace rz
