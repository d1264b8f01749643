#include "core/save/Savegame.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "core/save/SaveMessages.h"
#include "core/save/SavegameManager.h"
#include "foundation/text/TextOperations.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"

namespace rz {
namespace {

/// What file systems allow for the name of one file.
constexpr size_t MAX_FILE_NAME_BYTES = 255;
/// Of those, a backup's stamp and a clone's number need some.
constexpr size_t MAX_NAME_BYTES = 200;
constexpr int MAX_NAME_DRAWS = 1000;
constexpr int FIRST_CLONE_NUMBER = 2;
constexpr int LAST_CLONE_NUMBER = 999;
constexpr std::string_view NO_FREE_SLOTS = "No free savegame slots found!";

FilePath InDataFolder(std::string_view name, std::string_view ending) {
    return Files::DataFolder() / fmt::format("{}{}", name, ending);
}

/// What lies where a slot of that name keeps its backups.
enum class BackupPlace {
    /// Nothing, or an empty folder, which gives way when a slot's own folder moves there.
    Open,
    /// A folder that holds something, such as the backups of a deleted slot.
    Occupied,
    /// Something that no folder can be moved onto: a file, a link, what cannot be read.
    Blocked,
};

BackupPlace BackupPlaceOf(std::string_view name) {
    namespace fs = std::filesystem;
    const FilePath place = InDataFolder(name, " Backups");
    std::error_code unreadable;
    const fs::file_status status = fs::symlink_status(place, unreadable);
    if (status.type() == fs::file_type::not_found) return BackupPlace::Open;
    if (unreadable || !fs::is_directory(status)) return BackupPlace::Blocked;
    const bool isEmpty = fs::is_empty(place, unreadable);
    if (unreadable) return BackupPlace::Blocked;
    return isEmpty ? BackupPlace::Open : BackupPlace::Occupied;
}

/// The names that files or the current slot lay claim to.
class TakenNames {
public:
    TakenNames() {
        for (std::string_view extension : {Savegame::SaveFileExtension, Savegame::SaveFileTempExtension}) {
            for (const FileInfo& file : Files::List(Files::DataFolder(), extension)) Names.push_back(file.Path.stem());
        }
        SavegameManager& manager = *SavegameManager::Instance();
        if (manager.HasCurrentSavegame()) Names.push_back(manager.CurrentSavegame().Name);
    }

    /// A name under which a deleted slot left its backups is not free either: a slot would list them as its own. Nor is
    /// one whose folder of backups a slot could not move its own onto.
    [[nodiscard]] bool IsFree(std::string_view name) const {
        return IsUnclaimed(name) && BackupPlaceOf(name) == BackupPlace::Open;
    }

    /// Free but for backups that a deleted slot left.
    [[nodiscard]] bool IsUnclaimed(std::string_view name) const {
        return Savegame::IsNameUsable(name) && std::ranges::none_of(Names, [name](const std::string& taken) {
                   return EqualsIgnoringCase(taken, name);
               });
    }

private:
    std::vector<std::string> Names;
};

/// "Harbour 12" becomes "Harbour".
std::string_view WithoutNumber(std::string_view name) {
    const size_t last = name.find_last_not_of("0123456789");
    const bool endsInNumber = last != std::string_view::npos && last + 1 < name.size() && name[last] == ' ';
    return endsInNumber ? name.substr(0, last) : name;
}

}  // namespace

Savegame::Savegame() : Savegame(GenerateUnusedSavegameName()) {}

Savegame::Savegame(std::string name) : Name(std::move(name)), NewName(Name) {
    UpdateFromFileInfo();
}

Savegame::Savegame(const FileInfo& file) : Name(file.Path.stem()), NewName(Name) {
    UpdateFromFileInfo(file);
}

FilePath Savegame::GetSavefileFilename() const {
    return InDataFolder(Name, SaveFileExtension);
}

FilePath Savegame::GetSavefileTempFilename() const {
    return InDataFolder(Name, SaveFileTempExtension);
}

FilePath Savegame::GetSavefileBackupFolder() const {
    return InDataFolder(Name, " Backups");
}

void Savegame::UpdateFromFileInfo() {
    if (FileExists()) UpdateFromFileInfo(Files::Info(GetSavefileFilename()));
}

void Savegame::UpdateFromFileInfo(const FileInfo& file) {
    Size = file.Length;
    LastWriteTime = file.LastWriteTime;
}

bool Savegame::IsCurrent() const {
    SavegameManager& manager = *SavegameManager::Instance();
    return manager.HasCurrentSavegame() && IsSame(manager.CurrentSavegame());
}

bool Savegame::IsSame(const Savegame& other) const {
    return EqualsIgnoringCase(Name, other.Name);
}

void Savegame::ApplyTempfile() const {
    if (TempFileExists()) Files::Move(GetSavefileTempFilename(), GetSavefileFilename());
}

Task<void> Savegame::ApplyTempfileStaged() const {
    return Task<void>([from = GetSavefileTempFilename(), to = GetSavefileFilename()] { Files::Move(from, to); });
}

void Savegame::DeleteTempfile() const {
    if (TempFileExists()) Files::Delete(GetSavefileTempFilename());
}

FilePath Savegame::GetOrCreateBackupFolder() const {
    Files::CreateFolder(GetSavefileBackupFolder());
    return GetSavefileBackupFolder();
}

FilePath Savegame::GetSavefileBackupFilename() const {
    const FilePath folder = GetOrCreateBackupFolder();
    // A name made by hand can leave no room for the stamp. The folder tells whose backups they are, so the name gives
    // way, cut where a character begins.
    const size_t room =
        MAX_FILE_NAME_BYTES - std::string_view("_yy_MM_dd_HH_mm_ss").size() - SaveFileBackupExtension.size();
    size_t length = std::min(Name.size(), room);
    while (length > 0 && length < Name.size() && (static_cast<unsigned char>(Name[length]) & 0xC0) == 0x80) --length;
    const std::string_view stem = std::string_view(Name).substr(0, length);
    for (DateTime stamp = DateTime::Now();; stamp = stamp.AddSeconds(1)) {
        FilePath file =
            folder / fmt::format("{}{}{}", stem, stamp.Format("_yy_MM_dd_HH_mm_ss"), SaveFileBackupExtension);
        if (!Files::Exists(file)) return file;
    }
}

void Savegame::BackupFiles() const {
    for (const FilePath& file : {GetSavefileFilename(), GetSavefileTempFilename()}) {
        if (Files::Exists(file)) Files::Copy(file, GetSavefileBackupFilename());
    }
}

void Savegame::ShelveTempfile() const {
    if (TempFileExists()) Files::Move(GetSavefileTempFilename(), GetSavefileBackupFilename());
}

void Savegame::RefreshBackups() {
    Backups.clear();
    try {
        GetOrCreateBackupFolder();
    } catch (const std::exception& failure) {
        // A full disk, say. Without a folder there is nothing to list, and nothing is lost by going on.
        Log::Warning("No backups listed for {}: {}", Name, failure.what());
        return;
    }
    Backups = Files::List(GetSavefileBackupFolder(), SaveFileBackupExtension);
    // Backups written within one tick of the file system's clock go by the stamps in their names.
    std::ranges::sort(Backups, std::greater(),
                      [](const FileInfo& file) { return std::tie(file.LastWriteTime, file.Path); });
}

void Savegame::DeleteBackup(int index) {
    Files::Delete(Backups.at(static_cast<size_t>(index)).Path);
    Backups.erase(Backups.begin() + index);
}

void Savegame::DeleteBackups(int keep) {
    for (int index = static_cast<int>(Backups.size()) - 1; index >= std::max(keep, 0); --index) DeleteBackup(index);
}

void Savegame::Clone() const {
    FilePath clone = FindFreeClone(Name);
    if (FileExists()) Files::Copy(GetSavefileFilename(), clone);
    if (TempFileExists()) Files::Copy(GetSavefileTempFilename(), clone.replace_extension(SaveFileTempExtension));
}

void Savegame::ApplyNewName() {
    const std::string wanted = std::exchange(NewName, Name);
    if (!AnyFileExists()) return;
    const TakenNames taken;
    if (taken.IsFree(wanted)) {
        Rename(wanted);
    } else if (taken.IsUnclaimed(wanted) && BackupPlaceOf(wanted) == BackupPlace::Occupied) {
        SaveMessages::TellNameHasBackups(wanted);
    }
}

void Savegame::Rename(const std::string& newName) {
    const Savegame former = *this;
    const Savegame renamed(newName);
    const bool isCurrent = former.IsCurrent();
    SavegameManager& manager = *SavegameManager::Instance();
    // The next start opens the slot that the preferences name. Until they name the new one, the current slot's files
    // stay under the old name as well; moved, they would be out of its reach for a moment. The backups move before
    // that, so that at every moment a slot lists them.
    const auto carry = isCurrent ? &Files::Copy : &Files::Move;
    bool haveBackupsMoved = false;
    try {
        if (FileExists()) carry(GetSavefileFilename(), renamed.GetSavefileFilename());
        if (TempFileExists()) carry(GetSavefileTempFilename(), renamed.GetSavefileTempFilename());
        // An empty folder under the new name gives way; anything else there makes the name taken.
        if (former.BackupDirectoryExists() && BackupPlaceOf(renamed.Name) == BackupPlace::Open) {
            Files::Move(former.GetSavefileBackupFolder(), renamed.GetSavefileBackupFolder());
            haveBackupsMoved = true;
        }
        // With the disk's own reason, so that a full disk is told of as such.
        if (isCurrent && !manager.SetCurrentSavegame(renamed)) {
            if (const std::exception_ptr reason = Preferences::SaveFailure()) std::rethrow_exception(reason);
            throw Error("Cannot record the new name of the slot {}", Name);
        }
    } catch (const std::exception&) {
        // Apart, the files would be two slots.
        if (haveBackupsMoved) Files::Move(renamed.GetSavefileBackupFolder(), former.GetSavefileBackupFolder());
        for (const auto& [file, back] : {std::pair(renamed.GetSavefileFilename(), GetSavefileFilename()),
                                         std::pair(renamed.GetSavefileTempFilename(), GetSavefileTempFilename())}) {
            if (!Files::Exists(file)) continue;
            isCurrent ? Files::Delete(file) : Files::Move(file, back);
        }
        if (isCurrent) manager.SetCurrentSavegame(former);
        throw;
    }

    Name = NewName = newName;
    if (isCurrent) {
        manager.SetCurrentSavegame(*this);
        former.DeleteTempfile();
        if (former.FileExists()) Files::Delete(former.GetSavefileFilename());
    }
    RefreshBackups();
}

void Savegame::DeleteSaveGame() const {
    if (IsCurrent()) return;
    if (FileExists()) Files::Delete(GetSavefileFilename());
    DeleteTempfile();
}

bool Savegame::IsNameUsable(std::string_view name) {
    return !Trim(name).empty() && name.size() <= MAX_NAME_BYTES && SavegameManager::SanitizeFilename(name) == name;
}

bool Savegame::IsNameFree(std::string_view name) {
    return TakenNames().IsFree(name);
}

FilePath Savegame::FindFreeClone(std::string_view name) {
    // A file copied in by hand can have a name that the dialog would refuse.
    std::string stem = SavegameManager::SanitizeFilename(WithoutNumber(name));
    if (!IsNameUsable(fmt::format("{} {}", stem, LAST_CLONE_NUMBER))) stem = GenerateUnusedSavegameName();

    const TakenNames taken;
    for (int number = FIRST_CLONE_NUMBER; number <= LAST_CLONE_NUMBER; ++number) {
        const std::string clone = fmt::format("{} {}", stem, number);
        if (taken.IsFree(clone)) return InDataFolder(clone, SaveFileExtension);
    }
    throw Error(std::string(NO_FREE_SLOTS));
}

std::string Savegame::GenerateUnusedSavegameName() {
    const TakenNames taken;
    for (int draw = 0; draw < MAX_NAME_DRAWS; ++draw) {
        std::string name =
            SavegameManager::SanitizeFilename(SavegameManager::Instance()->SavegameNameGenerator.GenerateName());
        if (taken.IsFree(name)) return name;
    }
    throw Error(std::string(NO_FREE_SLOTS));
}

void Savegame::DeleteLeftovers() {
    // The names under which a file is written before it is renamed into its place (`Files::Replace` adds ".part").
    std::vector<FilePath> leftovers;
    for (const std::string_view ending : {".dat.part", ".tmp.part"}) {
        for (const FileInfo& file : Files::List(Files::DataFolder(), ending)) leftovers.push_back(file.Path);
    }
    // A folder of backups that is a link leads to files of others.
    for (const FilePath& folder : Files::ListFolders(Files::DataFolder())) {
        if (!folder.filename().string().ends_with(" Backups")) continue;
        for (const FileInfo& file : Files::List(folder, ".bak.part")) leftovers.push_back(file.Path);
        if (Files::Exists(folder / BackupStagingName)) leftovers.push_back(folder / BackupStagingName);
    }
    for (const FilePath& leftover : leftovers) {
        try {
            Files::Delete(leftover);
        } catch (const std::exception& failure) {
            Log::Warning("Cannot delete a file that a stopped save left: {}", failure.what());
        }
    }
}

}  // namespace rz
