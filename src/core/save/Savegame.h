#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Files.h"
#include "platform/system/Task.h"

namespace rz {

/// A save slot: a name, and the files that belong to it in the data folder.
///
///     Name.dat                 the game
///     Name.tmp                 the next version of it, while that is being written
///     Name Backups/            dated copies, never overwritten
///
/// It is a value: two objects with the same name are the same slot. File errors are thrown.
class Savegame {
public:
    static constexpr std::string_view SaveFileExtension = ".dat";
    static constexpr std::string_view SaveFileTempExtension = ".tmp";
    static constexpr std::string_view SaveFileBackupExtension = ".bak";
    /// A backup is written under this name in the slot's folder of backups, and renamed once it is whole.
    static constexpr std::string_view BackupStagingName = "unfinished.part";

    /// A new slot with a generated name.
    Savegame();
    explicit Savegame(std::string name);
    /// The slot that a ".dat" or ".tmp" file belongs to.
    explicit Savegame(const FileInfo& file);

    std::string Name;
    /// What the player is typing; equal to `Name` when nothing is pending.
    std::string NewName;
    /// Of the save file, when it was last looked at.
    std::int64_t Size = 0;
    DateTime LastWriteTime = DateTime::Now();
    /// Newest first by their files' times, as of the last `RefreshBackups`.
    std::vector<FileInfo> Backups;

    [[nodiscard]] FilePath GetSavefileFilename() const;
    [[nodiscard]] FilePath GetSavefileTempFilename() const;
    [[nodiscard]] FilePath GetSavefileBackupFolder() const;
    [[nodiscard]] bool FileExists() const { return Files::Exists(GetSavefileFilename()); }
    [[nodiscard]] bool TempFileExists() const { return Files::Exists(GetSavefileTempFilename()); }
    [[nodiscard]] bool AnyFileExists() const { return FileExists() || TempFileExists(); }
    [[nodiscard]] bool BackupDirectoryExists() const { return Files::FolderExists(GetSavefileBackupFolder()); }
    void UpdateFromFileInfo();
    void UpdateFromFileInfo(const FileInfo& file);

    [[nodiscard]] bool IsCurrent() const;
    /// Names that differ only in case are one slot, as they are on some file systems.
    [[nodiscard]] bool IsSame(const Savegame& other) const;

    /// Puts the ".tmp" file, if there is one, in the place of the ".dat" file. At every moment one of the two is whole.
    void ApplyTempfile() const;
    /// The same in the background.
    Task<void> ApplyTempfileStaged() const;
    void DeleteTempfile() const;

    FilePath GetOrCreateBackupFolder() const;
    /// The path for a new backup, stamped with the first second from now on that no other backup has.
    FilePath GetSavefileBackupFilename() const;
    /// Copies whichever of the two files exist into new backups.
    void BackupFiles() const;
    /// Moves the ".tmp" file, if there is one, into a new backup.
    void ShelveTempfile() const;
    /// Creates the folder if it is missing; when it cannot, the slot lists none.
    void RefreshBackups();
    void DeleteBackup(int index);
    /// Deletes all but the first `keep` of the list, which `RefreshBackups` puts newest first.
    void DeleteBackups(int keep);

    /// Copies the slot, without its backups, to the next free number.
    void Clone() const;
    /// Renames the slot to `NewName` if it has a file and that name is free; otherwise drops `NewName`, telling the
    /// player when the backups of a deleted slot bear that name.
    void ApplyNewName();
    /// Leaves the backups, and leaves the current slot alone.
    void DeleteSaveGame() const;

    /// Whether a file can bear the name, and a backup with its stamp.
    static bool IsNameUsable(std::string_view name);
    /// Whether the name is usable and no slot has it, not even a current one that has yet to be saved, nor the backups
    /// of a deleted one.
    static bool IsNameFree(std::string_view name);
    /// The ".dat" path of the first free slot among "name 2", "name 3"...; a number that `name` ends in is dropped.
    static FilePath FindFreeClone(std::string_view name);
    static std::string GenerateUnusedSavegameName();
    /// Deletes the staging files that a copy of the game left when it was stopped in the middle of a write. Only one
    /// copy uses the folder at a time, so at its start every one of them is a leftover.
    static void DeleteLeftovers();

private:
    void Rename(const std::string& newName);
};

}  // namespace rz
