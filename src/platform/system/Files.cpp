/*
 * Gives the game its file operations. Whole-file reads and the changes go through the disk chosen
 * with UseDisk, while queries, listings and ReadStart ask the file system directly. Write,
 * Replace, Move and CreateFolder also flush the parent folder, because a name can be lost in a
 * power cut even when the file's bytes are on the disk. Replace builds on Move, and Copy on
 * Replace, so both keep the old file until the new one is complete. DataFolder throws until
 * SetDataFolder has run.
 */
#include "platform/system/Files.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>

#include "platform/base/Error.h"
#include "platform/base/TextEncoding.h"
#include "platform/system/Disk.h"
#include "platform/system/Log.h"

namespace rz::Files {
namespace {

namespace fs = std::filesystem;

Disk realDisk;
// Atomic because workers use it too. The pointer does not own the disk.
std::atomic<Disk*> currentDisk = &realDisk;
FilePath dataFolder;

void FlushNameOf(const FilePath& path) {
    // Made absolute first, since a bare "a.dat" has an empty parent path.
    currentDisk.load()->Flush(fs::absolute(path).parent_path());
}

}  // namespace

const FilePath& DataFolder() {
    if (dataFolder.empty()) throw Error("The data folder is not set");
    return dataFolder;
}

void SetDataFolder(const FilePath& folder) {
    // Must come first: canonical fails for a folder that does not exist. Its result is absolute,
    // so a later change of the working folder does not matter.
    CreateFolder(folder);
    dataFolder = fs::canonical(folder);
}

const FilePath& AssetFolder() {
    // A program at /opt/game/bin/game finds /opt/game/share/rovodazer. The link is read once, at
    // the first call.
    static const FilePath folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/rovodazer";
    return folder;
}

FilePath DesktopFolder() {
    if (const char* desktop = std::getenv("XDG_DESKTOP_DIR")) return desktop;
    const char* home = std::getenv("HOME");
    return FilePath(home ? home : ".") / "Desktop";
}

bool Exists(const FilePath& file) {
    // An error, such as a folder that may not be searched, counts as "no" instead of throwing.
    // Links are followed, so a link to a file counts as one.
    std::error_code unreadable;
    return fs::is_regular_file(file, unreadable);
}

bool FolderExists(const FilePath& folder) {
    std::error_code unreadable;
    return fs::is_directory(folder, unreadable);
}

FileInfo Info(const FilePath& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) throw Error("Cannot find {}", file.string());
    // Seconds and nanoseconds are added separately: in one double, a present-day time would be too
    // coarse to hold single ticks.
    const DateTime second = DateTime::FromUnixSeconds(static_cast<double>(status.st_mtim.tv_sec));
    return {file, status.st_size, second.AddSeconds(static_cast<double>(status.st_mtim.tv_nsec) / 1e9)};
}

std::vector<FileInfo> List(const FilePath& folder, std::string_view extension) {
    std::vector<FileInfo> files;
    if (!FolderExists(folder)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // Every name ends with the empty extension, so the default lets all files through.
        if (!entry.path().native().ends_with(extension) || !Exists(entry)) continue;
        try {
            files.push_back(Info(entry));
        } catch (const Error&) {
            // A background save renamed it just now.
        }
    }
    // The iterator promises no order.
    std::ranges::sort(files, {}, &FileInfo::Path);
    return files;
}

std::vector<FilePath> ListFolders(const FilePath& folder) {
    std::vector<FilePath> folders;
    if (!FolderExists(folder)) return folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::error_code unreadable;
        // Asks about the entry itself, so a link to a folder is left out.
        if (fs::is_directory(entry.symlink_status(unreadable))) folders.push_back(entry.path());
    }
    std::ranges::sort(folders);
    return folders;
}

std::vector<FilePath> ListTree(const FilePath& folder, std::string_view extension) {
    std::vector<FilePath> files;
    if (!FolderExists(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Compares the part from the last dot on, dot included: "a.tar.gz" matches ".gz". Unlike
        // in List, an empty extension finds only files without one.
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::string Read(const FilePath& file) {
    return currentDisk.load()->Read(file);
}

std::string ReadText(const FilePath& file) {
    return TextEncoding::ToUtf8(Read(file));
}

std::string ReadStart(const FilePath& file, size_t bytes) {
    std::ifstream source(file, std::ios::binary);
    if (!source) throw Error("Cannot open {}", file.string());
    std::string start(bytes, '\0');
    source.read(start.data(), static_cast<std::streamsize>(bytes));
    // Reaching the end early is no error: asking for 16 bytes of a 5-byte file sets other flags
    // than bad, and the resize below keeps the 5.
    if (source.bad()) throw Error("Cannot read {}", file.string());
    start.resize(static_cast<size_t>(source.gcount()));
    return start;
}

void Write(const FilePath& file, std::string_view bytes) {
    currentDisk.load()->Write(file, bytes);
    // The contents are flushed before the name that leads to them.
    currentDisk.load()->Flush(file);
    FlushNameOf(file);
}

void Replace(const FilePath& file, std::string_view bytes) {
    // "a.dat" is staged as "a.dat.part" in the same folder, because a rename is atomic only within
    // one file system.
    const FilePath staging = FilePath(file) += ".part";
    try {
        currentDisk.load()->Write(staging, bytes);
        // Without this, a power cut after the rename could leave the new name on incomplete bytes.
        currentDisk.load()->Flush(staging);
        Move(staging, file);
    } catch (const Error&) {
        // Takes the error of the clean-up, so that the first failure is the one passed on.
        std::error_code alreadyFailing;
        fs::remove(staging, alreadyFailing);
        throw;
    }
}

void Copy(const FilePath& from, const FilePath& to) {
    Replace(to, Read(from));
}

void Move(const FilePath& from, const FilePath& to) {
    // A failure here does reach the caller: nothing has moved yet.
    currentDisk.load()->Rename(from, to);
    try {
        FlushNameOf(to);
    } catch (const Error& failure) {
        // The name has changed, so callers must go on as after a success. A power cut could only bring the old one
        // back.
        Log::Warning(failure.what());
    }
}

void Delete(const FilePath& fileOrFolder) {
    currentDisk.load()->Remove(fileOrFolder);
}

void CreateFolder(const FilePath& folder) {
    if (FolderExists(folder)) return;
    currentDisk.load()->MakeFolder(folder);
    FlushNameOf(folder);
}

void UseDisk(Disk* disk) {
    // The given disk must live until another one is chosen.
    currentDisk = disk ? disk : &realDisk;
}

}  // namespace rz::Files
