/*
 * Looks up the translated title and text of a message and hands both to the UI manager. Functions
 * without a parameter go through Tell; those that take a name go through TellAbout, which fills it
 * into the text. The literal passed on is part of the translation key, so changing it here needs
 * the same change in the translations.
 */
#include "core/save/SaveMessages.h"

#include <string>

#include "foundation/translation/Trans.h"
#include "ui/shell/UIManager.h"

namespace rz::SaveMessages {
namespace {

// `Key("SlotNewer", "Title")` gives "Prompts/Message/SlotNewer/Title".
std::string Key(std::string_view name, std::string_view part) {
    return fmt::format("Prompts/Message/{}/{}", name, part);
}

void Tell(std::string_view name) {
    UIManager::Instance()->TellPlayer(Trans::Translate("Strings", Key(name, "Title")),
                                      Trans::Translate("Strings", Key(name, "Text")));
}

// Only the text is given the slot's name; the title is translated without it.
void TellAbout(std::string_view name, std::string_view slot) {
    UIManager::Instance()->TellPlayer(Trans::Translate("Strings", Key(name, "Title")),
                                      Trans::TranslateFormat("Strings", Key(name, "Text"), std::string(slot)));
}

}  // namespace

void TellBackupNoRoom() {
    Tell("BackupNoRoom");
}

void TellSaveNoRoom() {
    Tell("SaveNoRoom");
}

void TellCopyNoRoom() {
    Tell("CopyNoRoom");
}

void TellImportNoRoom() {
    Tell("ImportNoRoom");
}

void TellRestoreNoRoom() {
    Tell("RestoreNoRoom");
}

void TellSwitchNoRoom() {
    Tell("SwitchNoRoom");
}

void TellNotRenamed(std::string_view slot) {
    TellAbout("NotRenamed", slot);
}

void TellSlotNotDeleted(std::string_view slot) {
    TellAbout("SlotNotDeleted", slot);
}

void TellBackupNotDeleted() {
    Tell("BackupNotDeleted");
}

void TellImportUnreadable() {
    Tell("ImportUnreadable");
}

void TellImportNewer() {
    Tell("ImportNewer");
}

void TellImportNotASave() {
    Tell("ImportNotASave");
}

void TellSlotNewer(std::string_view slot) {
    TellAbout("SlotNewer", slot);
}

void TellSettingsNotStored() {
    Tell("SettingsNotStored");
}

void TellNameHasBackups(std::string_view name) {
    TellAbout("NameHasBackups", name);
}

}  // namespace rz::SaveMessages
