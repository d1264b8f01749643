#include "desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/base/Error.h"
#include "platform/system/Disk.h"
#include "platform/system/Preferences.h"

namespace rz {

FilePath DataFolder::Default() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && FilePath(data).is_absolute()) return FilePath(data) / "rovodazer";
    const char* home = std::getenv("HOME");
    if (!home) throw Error("HOME is not set; name a folder with --data-dir");
    return FilePath(home) / ".local/share/rovodazer";
}

namespace {

/// Holds an exclusive lock on the open file or folder for as long as the descriptor stays open; false if another open
/// one holds it.
bool Claim(int descriptor) {
    return flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

}  // namespace

DataFolder::DataFolder(const FilePath& folder) {
    try {
        Files::SetDataFolder(folder);
    } catch (const DiskError& failure) {
        throw Error("The game cannot create its folder {}: {}", folder.string(), failure.Code.message());
    }
    // The kernel drops the locks with the process, so a crash leaves none behind. The file can be deleted under a
    // running game, and another would then lock a new one; the folder cannot be, while it holds the game's files. Both
    // are locked, so that copies that lock only the file are kept out too.
    Lock = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (Lock < 0) {
        const std::error_code reason(errno, std::generic_category());
        throw Error("The game cannot write to its folder {}: {}", folder.string(), reason.message());
    }
    FolderLock = open(Files::DataFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (!Claim(Lock) || (FolderLock >= 0 && !Claim(FolderLock))) {
        close(Lock);
        if (FolderLock >= 0) close(FolderLock);
        throw Error("The game is already running on {}", folder.string());
    }
    Preferences::Open(Files::DataFolder() / "preferences.txt");
}

DataFolder::~DataFolder() {
    if (FolderLock >= 0) close(FolderLock);
    close(Lock);
}

}  // namespace rz
