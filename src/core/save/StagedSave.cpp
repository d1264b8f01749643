/*
 * Takes one serialized game to the disk in steps: the constructor captures it, a background task
 * writes it to a staging file, and a second task moves that to its final name. Advance takes a
 * step only when the running task is done; Finish does not ask, so TakeStep waits inside
 * TakeResult. An exception in a step ends the save as failed.
 */
#include "core/save/StagedSave.h"

#include "platform/system/Disk.h"
#include "platform/system/Log.h"

namespace rz {

StagedSave::StagedSave(const IJsonSerializableObject& game, Savegame target, bool isBackup)
    : Target(std::move(target)), IsBackup(isBackup), Document(SerializeToMemoryStream(game)) {}

void StagedSave::Advance() {
    if (!HasEnded() && !IsBusy()) TakeStep();
}

void StagedSave::Finish() {
    while (!HasEnded()) TakeStep();
}

bool StagedSave::IsBusy() const {
    // The stage is tested first, since Write and Swap hold no task until their step has begun.
    return (Stage == Step::Writing && !Write->IsCompleted()) || (Stage == Step::Swapping && !Swap->IsCompleted());
}

void StagedSave::TakeStep() {
    try {
        if (Stage == Step::Captured) {
            Write.emplace(WriteToTextFileAsync(std::move(Document), StagingFile()));
            Stage = Step::Writing;
        } else if (Stage == Step::Swapping) {
            Swap->TakeResult();
            Stage = Step::Saved;
        } else if (Write->TakeResult()) {
            Swap.emplace(StartSwap());
            Stage = Step::Swapping;
        } else {
            Stage = Step::Failed;
            RanOutOfRoom = Write->HasRunOutOfRoom();
        }
    } catch (const std::exception& failure) {
        // A staging file that is whole stays: the next load of the slot takes it.
        Stage = Step::Failed;
        RanOutOfRoom = IsNoRoomToWrite(failure);
        Log::Error("Error on saving game!");
        RanOutOfRoom ? Log::Error(failure.what()) : Log::Exception(failure);
    }
}

FilePath StagedSave::StagingFile() const {
    // Not a ".bak" yet, so that a write that is cut off is never listed and restored.
    return IsBackup ? Target.GetOrCreateBackupFolder() / Savegame::BackupStagingName : Target.GetSavefileTempFilename();
}

Task<void> StagedSave::StartSwap() {
    if (!IsBackup) return Target.ApplyTempfileStaged();
    // The paths are captured by value, so the background move does not reach into this object.
    return Task<void>([from = StagingFile(), to = Target.GetSavefileBackupFilename()] { Files::Move(from, to); });
}

}  // namespace rz
