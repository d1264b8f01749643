#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/DateTime.h"

namespace rz {

class Disk;

using FilePath = std::filesystem::path;

struct FileInfo {
    FilePath Path;
    std::int64_t Length = 0;
    DateTime LastWriteTime;
};

/// The game's only way to the file system. What changes a file is on the disk when it returns, and throws otherwise.
namespace Files {

/// Where saves, backups, pictures and preferences live.
const FilePath& DataFolder();
void SetDataFolder(const FilePath& folder);
/// What ships with the game: ../share/rovodazer, seen from the program.
const FilePath& AssetFolder();
/// The user's desktop, which need not exist.
FilePath DesktopFolder();

bool Exists(const FilePath& file);
bool FolderExists(const FilePath& folder);
FileInfo Info(const FilePath& file);
/// The files directly in a folder, by name; only those with the extension (".dat") if one is given. A folder that does
/// not exist has none.
std::vector<FileInfo> List(const FilePath& folder, std::string_view extension = {});
/// The folders directly in a folder, by name, without the links to folders.
std::vector<FilePath> ListFolders(const FilePath& folder);
/// The files with the extension in a folder and below it, by path.
std::vector<FilePath> ListTree(const FilePath& folder, std::string_view extension);

std::string Read(const FilePath& file);
/// The whole file as UTF-8 text, from whichever encoding its byte-order mark names; bytes that the encoding does not
/// allow throw.
std::string ReadText(const FilePath& file);
/// At most that many bytes from the start of the file.
std::string ReadStart(const FilePath& file, size_t bytes);
/// Creates or truncates, writes and flushes. A failure can leave a partial file.
void Write(const FilePath& file, std::string_view bytes);
/// Writes beside the file and renames: afterwards it holds all of the old bytes or all of the new.
void Replace(const FilePath& file, std::string_view bytes);
/// `Replace` with the bytes of another file.
void Copy(const FilePath& from, const FilePath& to);
/// Renames a file or folder, replacing a file at `to` in one atomic step.
void Move(const FilePath& from, const FilePath& to);
/// Removes a file or a whole folder, if it is there.
void Delete(const FilePath& fileOrFolder);
void CreateFolder(const FilePath& folder);

/// Sends everything through another disk; null goes back to the real one.
void UseDisk(Disk* disk);

}  // namespace Files
}  // namespace rz
