#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/clock/GameTimeManager.h"
#include "core/save/GameManager.h"
#include "core/save/SavegameManager.h"
#include "foundation/json/JsonFiles.h"
#include "foundation/translation/Trans.h"
#include "platform/system/Application.h"
#include "platform/system/Disk.h"
#include "platform/system/Preferences.h"
#include "support/TestGame.h"
#include "ui/shell/UIManager.h"

namespace rz {

/// The real disk, except for the changes that the test makes fail, and the reads. A write that fails leaves half of its
/// bytes.
class FaultyDisk final : public Disk {
public:
    enum class Change { Write, Flush, Rename, Remove, MakeFolder, Read };

    /// A rename is asked about by its new name.
    std::function<bool(Change, const FilePath&)> Fails;
    /// The reason that the system gives for a failure; none for a failure without one.
    std::optional<std::errc> Reason;

    void FailOn(Change change, std::string pathPart) {
        Fails = [=](Change asked, const FilePath& path) {
            return asked == change && path.string().find(pathPart) != std::string::npos;
        };
    }

    std::string Read(const FilePath& file) override {
        Check(Change::Read, file);
        return Disk::Read(file);
    }
    void Write(const FilePath& file, std::string_view bytes) override {
        Disk::Write(file, bytes.substr(0, bytes.size() / 2));
        Check(Change::Write, file);
        Disk::Write(file, bytes);
    }
    /// No test pulls the real plug, so there is no need to wait for the real disk.
    void Flush(const FilePath& path) override { Check(Change::Flush, path); }
    void Rename(const FilePath& from, const FilePath& to) override {
        Check(Change::Rename, to);
        Disk::Rename(from, to);
    }
    void Remove(const FilePath& path) override {
        Check(Change::Remove, path);
        Disk::Remove(path);
    }
    void MakeFolder(const FilePath& folder) override {
        Check(Change::MakeFolder, folder);
        Disk::MakeFolder(folder);
    }

private:
    void Check(Change change, const FilePath& path) const {
        if (!Fails || !Fails(change, path)) return;
        if (Reason) throw DiskError(std::make_error_code(*Reason), "The disk refuses " + path.filename().string());
        throw Error("The disk refuses {}", path.filename().string());
    }
};

/// A live game, saved in the slot "Harbour". Tests tell games and their states apart by a mark: the island's name.
class SaveTest : public TestGame {
protected:
    using Change = FaultyDisk::Change;
    using Marks = std::vector<std::string>;

    SaveTest() {
        Files::UseDisk(&Drive);
        StartWithoutTutorial();
        Settle();
        const Savegame generated = Manager().CurrentSavegame();
        Manager().SetCurrentSavegame(Savegame("Harbour"));
        generated.DeleteSaveGame();
        Save("saved");
    }

    ~SaveTest() override {
        Drive.Fails = {};
        Drive.Reason.reset();
        Kill();
    }

    static SavegameManager& Manager() { return *SavegameManager::Instance(); }
    static FilePath File(std::string_view name) { return Files::DataFolder() / name; }
    static std::string CurrentSlot() { return Preferences::GetString("CurrentSavegame"); }
    static bool ShowsError() { return UIManager::Instance()->ErrorDialog().IsActive(); }
    /// The message that shows after a frame, as "title: text"; "" for none. It is closed, so that the next may come.
    static std::string TakeMessage() {
        RunFrames();
        if (UIManager::Instance()->OpenPromptIdentifier != EnumPrompt::Message) return "";
        std::string message = *Node("Prompts/Title").LastStringValue + ": " + *Node("Prompts/Text").LastStringValue;
        Fire("Prompts/OnClose");
        return message;
    }
    /// How `TakeMessage` begins for the message of that name.
    static std::string Titled(std::string_view name) {
        return Trans::Translate("Strings", fmt::format("Prompts/Message/{}/Title", name)) + ": ";
    }
    /// Every message told by now, in order.
    static Marks TakeMessages() {
        Marks titles;
        for (std::string title = TakeMessage(); !title.empty(); title = TakeMessage()) titles.push_back(title);
        return titles;
    }

    static std::string& Mark() { return ActiveIsland().Name; }
    static void Save(std::string mark) {
        Mark() = std::move(mark);
        ASSERT_TRUE(Manager().SaveGame());
    }
    /// The document of the running game, had it another mark.
    static std::string GameMarked(std::string mark) {
        const ScopedValue marked(Mark(), std::move(mark));
        return SaveText();
    }
    /// A save as an editor keeps it in UTF-16: the mark swapped and every letter widened. The game writes only ASCII
    /// after its own mark.
    static std::string Widened(std::string_view document) {
        std::string wide = "\xFF\xFE";
        for (const char letter : document.substr(std::string_view("\xEF\xBB\xBF").size())) wide += {letter, '\0'};
        return wide;
    }
    /// The text with its first `part` replaced.
    static std::string Edited(std::string text, std::string_view part, std::string_view replacement) {
        return text.replace(text.find(part), part.size(), replacement);
    }

    static std::string MarkIn(const FilePath& file) {
        if (!Files::Exists(file)) return "missing";
        try {
            return LoadFromTextFile(file)["IslandManager"]["islands"][0]["Name"].As<std::string>();
        } catch (const Error&) {
            return "unreadable";
        }
    }
    /// In the order of their stamps.
    static Marks BackupMarks(const std::string& slot = "Harbour") {
        Marks marks;
        for (const FileInfo& backup : Files::List(File(slot + " Backups"), ".bak"))
            marks.push_back(MarkIn(backup.Path));
        return marks;
    }
    static FilePath WriteBackup(const std::string& slot, std::string_view document) {
        const FilePath backup = Savegame(slot).GetSavefileBackupFilename();
        Files::Write(backup, document);
        return backup;
    }

    /// Lets whatever is under way come to its end.
    void Settle() {
        RunUntilLive();
        RunSeconds(1);
    }
    /// Does what the next start of the application does, without building the scene again.
    void LoadAgain() {
        Manager().LoadLastGame();
        Settle();
    }

    /// The path of a slot's row in the freshly opened dialog.
    static std::string RowOf(std::string_view slot) {
        UIManager::Instance()->CloseAll();
        UIManager::Instance()->OpenDialog(EnumDialog::Savegame);
        RunFrames();
        const auto found = std::ranges::find(Manager().Savegames, slot, &Savegame::Name);
        if (found == Manager().Savegames.end()) throw Error("The slot {} is not listed", slot);
        return fmt::format("Savegame/Savegames/{}/", found - Manager().Savegames.begin());
    }
    static Marks ListedSlots() {
        Manager().RefreshSavegames();
        Marks names;
        for (const Savegame& slot : Manager().Savegames) names.push_back(slot.Name);
        std::ranges::sort(names);
        return names;
    }

    FaultyDisk Drive;
};

}  // namespace rz
