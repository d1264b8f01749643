#include "desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/base/Error.h"
#include "platform/system/Preferences.h"

namespace rz {

FilePath DataFolder::Default() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && FilePath(data).is_absolute()) return FilePath(data) / "rovodazer";
    const char* home = std::getenv("HOME");
    if (!home) throw Error("HOME is not set; name a folder with --data-dir");
    return FilePath(home) / ".local/share/rovodazer";
}

DataFolder::DataFolder(const FilePath& folder) {
    Files::SetDataFolder(folder);
    // The kernel drops the lock with the process, so a crash leaves none behind.
    Lock = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (Lock < 0) throw Error("Cannot write to {}", folder.string());
    if (flock(Lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(Lock);
        throw Error("The game is already running on {}", folder.string());
    }
    Preferences::Open(Files::DataFolder() / "preferences.txt");
}

DataFolder::~DataFolder() {
    close(Lock);
}

}  // namespace rz
