#pragma once

#include <string_view>

// What the player is told when a save, a backup, a change to the slots or a file from elsewhere meets trouble. Each
// waits for the live game.
namespace rz::SaveMessages {

/// A backup found the disk full or closed to writing.
void TellBackupNoRoom();
/// A save found the disk full or closed to writing; the last save stays.
void TellSaveNoRoom();
/// A copy of a slot found the disk full or closed to writing; no copy was made.
void TellCopyNoRoom();
/// An import found the disk full or closed to writing; nothing was imported.
void TellImportNoRoom();
/// Loading a backup found the disk full or closed to writing; the game goes on as it was.
void TellRestoreNoRoom();
/// Loading another slot found no room to save the running game first, which goes on as it was.
void TellSwitchNoRoom();
/// The disk refused to rename the slot, which keeps its name.
void TellNotRenamed(std::string_view slot);
/// The disk refused to delete the slot's files.
void TellSlotNotDeleted(std::string_view slot);
/// The disk refused to delete a backup; those deleted before it stay deleted.
void TellBackupNotDeleted();
/// The file picked for an import could not be read.
void TellImportUnreadable();
/// The file picked for an import is a save of a newer version.
void TellImportNewer();
/// The file picked for an import is no save, or a damaged one.
void TellImportNotASave();
/// The slot holds a save of a newer version, so a new game started instead.
void TellSlotNewer(std::string_view slot);
/// The preferences could not be written, so the game cannot remember the slot it plays or the settings.
void TellSettingsNotStored();
/// A rename was refused because the backups of a deleted game bear the name.
void TellNameHasBackups(std::string_view name);

}  // namespace rz::SaveMessages
