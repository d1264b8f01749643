/*
 * Carries out file operations with POSIX calls and std::filesystem, and reports a refusal as a
 * DiskError that keeps the system's code. Reading, writing and flushing share OpenFile, which
 * repeats interrupted calls and closes the descriptor; the other operations use the library's
 * non-throwing forms and pass the result to Check. IsNoRoomToWrite later judges a failure by the
 * kept code. Write does not flush, so bytes that must survive a crash need a Flush after it.
 */
#include "platform/system/Disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

#include "platform/base/Error.h"

namespace rz {
namespace {

namespace fs = std::filesystem;

void Check(std::error_code code, std::string_view verb, const fs::path& path) {
    if (code) throw DiskError(code, fmt::format("Cannot {} {}: {}", verb, path.string(), code.message()));
}

class OpenFile {
public:
    // O_CLOEXEC keeps the descriptor from programs the process starts. The mode matters only when
    // the file is created.
    OpenFile(const fs::path& path, int flags) : Path(path), Descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (Descriptor < 0) Fail("open");
    }
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        // A failure here goes unheard, so a writer calls Close first.
        if (Descriptor >= 0) close(Descriptor);
    }

    /// Runs a system call on the file, again when a signal interrupted it.
    template <class Call>
    size_t Do(std::string_view verb, Call call) {
        for (;;) {
            const auto result = call(Descriptor);
            // The count may be smaller than asked for; callers loop.
            if (result >= 0) return static_cast<size_t>(result);
            if (errno != EINTR) Fail(verb);
        }
    }

    /// Some file systems report a failed write only here.
    void Close() {
        // The descriptor is given up before the result is known, so the destructor does not close
        // it again when Fail throws.
        if (close(std::exchange(Descriptor, -1)) != 0) Fail("close");
    }

private:
    // Reads errno, so no other call may come between the failure and this.
    void Fail(std::string_view verb) const { Check({errno, std::generic_category()}, verb, Path); }

    // Only a reference: the caller's path must outlive the object.
    const fs::path& Path;
    int Descriptor;
};

}  // namespace

bool IsNoRoomToWrite(const std::exception& failure) {
    const auto* refused = dynamic_cast<const DiskError*>(&failure);
    if (!refused) return false;
    for (const std::errc reason : {std::errc::no_space_on_device, std::errc::read_only_file_system,
                                   std::errc::permission_denied, std::errc::operation_not_permitted}) {
        if (refused->Code == reason) return true;
    }
    // An exhausted quota has no name in std::errc.
    return refused->Code == std::error_condition(EDQUOT, std::generic_category());
}

std::string Disk::Read(const fs::path& file) {
    OpenFile source(file, O_RDONLY);
    std::string bytes;
    std::array<char, 1 << 16> block;
    // A count of 0 is the end of the file.
    while (const size_t count = source.Do("read", [&](int fd) { return read(fd, block.data(), block.size()); })) {
        bytes.append(block.data(), count);
    }
    return bytes;
}

void Disk::Write(const fs::path& file, std::string_view bytes) {
    // A link in the file's place is replaced, not written through: it could lead anywhere, out of the data folder too.
    std::error_code unreadable;
    if (fs::is_symlink(fs::symlink_status(file, unreadable))) Remove(file);
    // O_NOFOLLOW refuses a link that appears after the check above.
    OpenFile target(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    while (!bytes.empty()) {
        // Drops what was taken: if 60 of 100 bytes were written, the next round offers the other
        // 40.
        bytes.remove_prefix(target.Do("write", [&](int fd) { return write(fd, bytes.data(), bytes.size()); }));
    }
    target.Close();
}

void Disk::Flush(const fs::path& fileOrFolder) {
    // A file system that cannot flush folders says EINVAL; nothing more can be done there.
    OpenFile(fileOrFolder, O_RDONLY).Do("flush", [](int fd) { return fsync(fd) == 0 || errno == EINVAL ? 0 : -1; });
}

void Disk::Rename(const fs::path& from, const fs::path& to) {
    std::error_code code;
    fs::rename(from, to, code);
    Check(code, "move", from);
}

void Disk::Remove(const fs::path& fileOrFolder) {
    std::error_code code;
    // Removes a link itself, not what it leads to; Write relies on that.
    fs::remove_all(fileOrFolder, code);
    Check(code, "delete", fileOrFolder);
}

void Disk::MakeFolder(const fs::path& folder) {
    std::error_code code;
    // Makes missing parents too, and accepts a folder that already exists.
    fs::create_directories(folder, code);
    Check(code, "create", folder);
}

}  // namespace rz
