#include "core/save/Savegame.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <tuple>

#include "core/save/SaveMessages.h"
#include "core/save/SavegameManager.h"
#include "foundation/text/TextOperations.h"
#include "platform/system/Preferences.h"

namespace rz {
namespace {

/// File systems allow 255 bytes, of which a backup's stamp and a clone's number need some.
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

/// Year, month, day, hour, minute and second.
using Stamp = std::array<int, 6>;

/// The moment that ends a backup's name, "_yy_MM_dd_HH_mm_ss" or with four digits for the year; none when the name
/// ends otherwise.
std::optional<Stamp> StampOf(const FilePath& backup) {
    const std::string stem = backup.stem().string();
    for (const int yearDigits : {4, 2}) {
        const size_t length = static_cast<size_t>(yearDigits) + 16;
        if (stem.size() < length) continue;
        const std::string_view tail = std::string_view(stem).substr(stem.size() - length);
        Stamp stamp{};
        size_t at = 0;
        bool isStamp = true;
        for (size_t part = 0; part < stamp.size() && isStamp; ++part) {
            const size_t digits = part == 0 ? static_cast<size_t>(yearDigits) : 2;
            isStamp = tail[at] == '_' && std::all_of(tail.begin() + static_cast<std::ptrdiff_t>(at + 1),
                                                     tail.begin() + static_cast<std::ptrdiff_t>(at + 1 + digits),
                                                     [](char c) { return c >= '0' && c <= '9'; });
            if (isStamp) stamp[part] = std::stoi(std::string(tail.substr(at + 1, digits)));
            at += digits + 1;
        }
        if (!isStamp) continue;
        // Two digits cover 1970 to 2069: a clock that lost its setting starts at 1970.
        if (yearDigits == 2) stamp[0] += stamp[0] < 70 ? 2000 : 1900;
        const auto& [year, month, day, hour, minute, second] = stamp;
        if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) return {};
        return stamp;
    }
    return {};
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
    for (DateTime stamp = DateTime::Now();; stamp = stamp.AddSeconds(1)) {
        FilePath file =
            folder / fmt::format("{}{}{}", Name, stamp.Format("_yy_MM_dd_HH_mm_ss"), SaveFileBackupExtension);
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
    Backups = Files::List(GetOrCreateBackupFolder(), SaveFileBackupExtension);
    // By the moment in the name, which a copy or a changed clock does not move; those without one last, by file time.
    std::ranges::sort(Backups, std::greater(), [](const FileInfo& file) {
        const std::optional<Stamp> stamp = StampOf(file.Path);
        return std::tuple(stamp.has_value(), stamp.value_or(Stamp{}), file.LastWriteTime, file.Path);
    });
}

void Savegame::DeleteBackup(int index) {
    Files::Delete(Backups.at(static_cast<size_t>(index)).Path);
    Backups.erase(Backups.begin() + index);
}

void Savegame::DeleteBackups(int keep, const FilePath& spared) {
    for (int index = static_cast<int>(Backups.size()) - 1; index >= keep; --index) {
        const FilePath& backup = Backups[static_cast<size_t>(index)].Path;
        // Whether an undated backup is among the newest cannot be told.
        if (keep > 0 && (backup == spared || !StampOf(backup))) continue;
        DeleteBackup(index);
    }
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

}  // namespace rz
