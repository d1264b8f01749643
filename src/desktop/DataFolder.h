#pragma once

#include "platform/system/Files.h"

namespace rz {

/// Claims a folder as this process's data folder and opens the preferences in it. Two games on one folder would write
/// over each other's saves, so it throws when another process holds it; and when the folder cannot be made or written,
/// saying why.
class DataFolder {
public:
    /// $XDG_DATA_HOME/rovodazer.
    static FilePath Default();

    explicit DataFolder(const FilePath& folder);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

private:
    int Lock;
    int FolderLock;
};

}  // namespace rz
