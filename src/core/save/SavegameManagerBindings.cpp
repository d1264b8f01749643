/*
 * Connects the save slots to the live bindings: it pushes the list of slots, or the backups of one
 * slot, and attaches the commands behind their buttons. ShownBackupsOf decides which list is
 * shown; it holds a copy of a slot, whose backup list CloseBackups hands back. Rows can outlive
 * the entries they were built from, so a command keeps a name or a path instead of a reference,
 * and SlotCommand and BackupCommand check it again when the command runs.
 */
#include <algorithm>

#include "core/save/SaveMessages.h"
#include "core/save/SavegameManager.h"
#include "foundation/Helper.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/translation/Trans.h"
#include "meta/achievements/SteamAchievementsManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Culture.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

constexpr int RECENT_BACKUPS_KEPT = 10;

// The numbers reach the "State" binding as plain integers, so whatever reads that binding depends
// on them.
enum SlotState : int { PLAYING = 0, OTHER = 1, BROKEN = 2 };

// IsSaveFileValid speaks only of the running game, so a slot that is not current shows as OTHER
// even if its file is damaged.
SlotState StateOf(const Savegame& slot) {
    if (!slot.IsCurrent()) return OTHER;
    return SavegameManager::IsSaveFileValid ? PLAYING : BROKEN;
}

void ShowFile(LiveBindingNode& node, DateTime lastWriteTime, std::int64_t size) {
    node.UpdateString(Culture::DateAndTime(lastWriteTime), "Timestamp")
        .UpdateString(Helper::ByteSizeToTextWithUnits(size), "Size");
}

/// Steps that fail only by throwing.
std::function<bool()> Steps(std::function<void()> change) {
    return [change = std::move(change)] {
        change();
        return true;
    };
}

void DeleteListedBackup(Savegame& slot, const FilePath& backup) {
    // Searched by path when the command runs, because an index would go stale: with A, B and C
    // listed, deleting A moves C from 2 to 1. A path that is no longer listed deletes nothing.
    const auto listed = std::ranges::find(slot.Backups, backup, &FileInfo::Path);
    if (listed != slot.Backups.end()) slot.DeleteBackup(static_cast<int>(listed - slot.Backups.begin()));
}

}  // namespace

void SavegameManager::SetPreserveTimeOnImportSavegame(bool preserve) {
    _PreserveTimeOnImportSavegame = preserve;
    LiveBindingManager::T("Game").UpdateBool(preserve, "PreserveTimeOnImportSavegame");
}

void SavegameManager::InstallCommands() {
    // Makes a backup and starts over in the same slot, whereas "OnStartNewGame" below opens a new
    // one.
    const auto reset = [this] {
        SteamAchievementsManager::AwardAchievement(EnumAchievement::special_reset_game);
        StartNewGame(true, false);
    };
    LiveBindingManager::T("Game")
        .UpdateEvent([this] { SendSaveGame("", ""); }, "OnShareSavegame")
        .UpdateEvent([this] { ShowImportSaveGamePrompt(false); }, "OnImportSavegame")
        .UpdateEvent([this] { SetPreserveTimeOnImportSavegame(!_PreserveTimeOnImportSavegame); },
                     "OnTogglePreserveTimeOnImportSavegame")
        .UpdateEvent(reset, "Reset");
    LiveBindingManager::T("Savegame")
        .UpdateEvent([] { OpenSavegameFolder(); }, "OnOpenFolder")
        .UpdateEvent([this] { CloseBackups(); }, "OnCloseBackups")
        .UpdateEvent([this] { ShowImportSaveGamePrompt(true); }, "OnImportGame")
        .UpdateEvent([this] { StartNewGame(true, true); }, "OnStartNewGame")
        .UpdateEvent([this] { RefreshSavegames(); }, "OnRefresh");
}

void SavegameManager::CloseBackups() {
    // Backups may have been deleted from the copy, so its list goes back to the slot to keep
    // "BackupCount" right. If the slot is no longer listed, the copy is just dropped.
    Savegame* listed = ShownBackupsOf ? FindListed(ShownBackupsOf->Name) : nullptr;
    if (listed) listed->Backups = std::move(ShownBackupsOf->Backups);
    ShownBackupsOf.reset();
}

void SavegameManager::UpdateDialogBindings() {
    const UIManager& ui = *UIManager::Instance();
    LiveBindingNode& node = LiveBindingManager::T("Savegame");
    if (ui.OpenDialogIdentifier == EnumDialog::Settings) node.UpdateString(CurrentSavegame().Name, "Current", "Name");
    if (ui.OpenDialogIdentifier != EnumDialog::Savegame && !ui.SavegameFallbackDialog().IsActive()) return;

    node.UpdateBool(ShownBackupsOf.has_value(), "ShowHeader").UpdateBool(ShownBackupsOf.has_value(), "ShowBackups");
    if (ShownBackupsOf) {
        UpdateBackupBindings(node);
    } else {
        node.UpdateList(
            Savegames, [this](LiveBindingNode& row, const Savegame& slot) { UpdateSlotBindings(row, slot); },
            "Savegames");
    }
}

void SavegameManager::UpdateSlotBindings(LiveBindingNode& node, const Savegame& savegame) {
    // The field must get the text again even if it is unchanged, because a refused character was typed into it.
    if (savegame.NewName != savegame.Name) node.ClearStringCache("Name");
    ShowFile(node, savegame.LastWriteTime, savegame.Size);
    node.UpdateString(savegame.NewName, "Name")
        .UpdateString(std::ssize(savegame.Backups), "BackupCount")
        .UpdateBool(savegame.IsCurrent(), "IsCurrent")
        .UpdateInt(StateOf(savegame), "State");

    // Typing changes only NewName; the rename itself is left to the second "OnNameChange" handler,
    // the one without a parameter. Typing "a/b" stores "ab", since SanitizeFilename drops the
    // slash.
    const auto type = [this, name = savegame.Name](const std::string& text) {
        if (Savegame* slot = FindListed(name)) slot->NewName = SanitizeFilename(text);
    };
    // A disk that refuses these changes has lost nothing, so the game goes on; the player learns what did not happen.
    const auto rename = [this](Savegame& slot) {
        const std::string name = slot.Name;
        RunTellingNoRoom(Steps([&] { slot.ApplyNewName(); }), [&] { SaveMessages::TellNotRenamed(name); });
    };
    const auto remove = [this](Savegame& slot) {
        const bool isDeleted = RunTellingNoRoom(Steps([&] { slot.DeleteSaveGame(); }),
                                                [&] { SaveMessages::TellSlotNotDeleted(slot.Name); });
        // The slot is a reference into Savegames, so its address gives its index: the third slot
        // is at 2. Erasing makes the reference stale, so nothing may use it afterwards.
        if (isDeleted) Savegames.erase(Savegames.begin() + (&slot - Savegames.data()));
    };
    const auto clone = [this](Savegame& slot) {
        RunTellingNoRoom(Steps([&] { slot.Clone(); }), &SaveMessages::TellCopyNoRoom);
        // Runs after a failed copy too. It rebuilds the list, so the slot must not be used after
        // it.
        RefreshSavegames();
    };
    const auto showBackups = [this](Savegame& slot) {
        slot.RefreshBackups();
        ShownBackupsOf = slot;
    };
    node.UpdateEventWithStringParameter(type, "OnNameChange")
        .UpdateEvent(SlotCommand(savegame, rename), "OnNameChange")
        .UpdateEvent(SlotCommand(savegame, remove), "OnDelete")
        .UpdateEvent(SlotCommand(savegame, [this](Savegame& slot) { SendSaveGame(slot, "", ""); }), "OnShare")
        .UpdateEvent(SlotCommand(savegame, clone), "OnClone")
        .UpdateEvent(SlotCommand(savegame, [this](Savegame& slot) { SwitchTo(slot); }), "OnLoad")
        .UpdateEvent(SlotCommand(savegame, showBackups), "OnShowBackups");
}

void SavegameManager::UpdateBackupBindings(LiveBindingNode& node) {
    // As with the slots, a disk that refuses to delete has lost nothing.
    const auto deleting = [this](std::function<void(Savegame&)> remove) {
        return BackupCommand([this, remove = std::move(remove)](Savegame& slot) {
            RunTellingNoRoom(Steps([&] { remove(slot); }), &SaveMessages::TellBackupNotDeleted);
        });
    };
    // Summed while UpdateList fills the rows, so the header, which shows the total, must be built
    // after it: backups of 300 and 500 bytes give 800.
    std::int64_t totalSize = 0;
    const auto showBackup = [&](LiveBindingNode& row, const FileInfo& backup) {
        totalSize += backup.Length;
        ShowFile(row, backup.LastWriteTime, backup.Length);
        const FilePath& file = backup.Path;
        // The commands capture the path by value, because the entry it came from goes away when
        // the list changes.
        row.UpdateEvent(deleting([file](Savegame& slot) { DeleteListedBackup(slot, file); }), "OnDelete")
            .UpdateEvent(BackupCommand([this, file](Savegame&) { SendSaveGame(file, "", ""); }), "OnShare")
            .UpdateEvent(BackupCommand([this, file](Savegame& slot) { LoadBackup(slot, file); }), "OnLoad");
    };
    node.UpdateList(ShownBackupsOf->Backups, showBackup, "Backups");

    const std::string size = Helper::ByteSizeToTextWithUnits(totalSize);
    node.UpdateString(Trans::TranslateFormat("Strings", "Savegame/Backups", size, ShownBackupsOf->Name), "Header")
        .UpdateEvent(deleting([](Savegame& slot) { slot.DeleteBackups(RECENT_BACKUPS_KEPT); }), "OnDeleteOldBackups")
        .UpdateEvent(deleting([](Savegame& slot) { slot.DeleteBackups(0); }), "OnDeleteAllBackups");
}

std::function<void()> SavegameManager::SlotCommand(const Savegame& savegame, std::function<void(Savegame&)> action) {
    return [this, name = savegame.Name, action = std::move(action)] {
        // Nothing happens during a switch of games, or if the running saves do not finish well.
        // The lookup comes last, so that the action gets the slot as those saves left it.
        if (_IsSwitchingGame || !FinishRunningSaves()) return;
        if (Savegame* slot = FindListed(name)) action(*slot);
    };
}

std::function<void()> SavegameManager::BackupCommand(std::function<void(Savegame&)> action) {
    return [this, name = ShownBackupsOf->Name, action = std::move(action)] {
        if (_IsSwitchingGame || !FinishRunningSaves()) return;
        // The dialog may have closed or moved on to another slot since the row was built. The
        // action works on the copy in ShownBackupsOf, not on the listed slot.
        if (ShownBackupsOf && ShownBackupsOf->Name == name) action(*ShownBackupsOf);
    };
}

Savegame* SavegameManager::FindListed(std::string_view name) {
    // The pointer holds only until Savegames next changes, so it must not be kept.
    const auto found = std::ranges::find(Savegames, name, &Savegame::Name);
    return found != Savegames.end() ? &*found : nullptr;
}

}  // namespace rz
