#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/base/Error.h"

namespace rz {

/// A change that the system refused, with its reason.
class DiskError : public Error {
public:
    DiskError(std::error_code code, const std::string& message) : Error(message), Code(code) {}

    std::error_code Code;
};

/// Whether the failure is a disk that is full or does not let the game write: something the player can mend, unlike a
/// damaged file.
bool IsNoRoomToWrite(const std::exception& failure);

/// The operations that can fail or be lost in a crash, one virtual each, so that a test can put a faulty disk in this
/// one's place (`Files::UseDisk`). Each throws when it fails. Workers call them too.
class Disk {
public:
    virtual ~Disk() = default;

    virtual std::string Read(const std::filesystem::path& file);
    /// Creates or truncates; a link in the file's place gives way to the file. A failure can leave any part of the
    /// bytes behind.
    virtual void Write(const std::filesystem::path& file, std::string_view bytes);
    /// Returns when the file's bytes, or the folder's list of names, would survive a power cut.
    virtual void Flush(const std::filesystem::path& fileOrFolder);
    /// Replaces a file at `to` in one atomic step.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Removes a file or a whole folder; one that is not there is no failure.
    virtual void Remove(const std::filesystem::path& fileOrFolder);
    virtual void MakeFolder(const std::filesystem::path& folder);
};

}  // namespace rz
