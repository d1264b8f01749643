#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/system/Disk.h"
#include "platform/system/Files.h"

namespace rz {

/// The real disk, with one fault armed at the n-th change from now. It keeps a model of what has reached the platter,
/// so that it can also pull the plug: the folder then holds only what was flushed, as after a power cut.
///
/// Changes are writes, flushes, renames, removals and new folders, from any thread. Only the folder given when the
/// fault is armed is modelled.
class FaultDisk final : public Disk {
public:
    enum class Fault {
        /// The change throws and does nothing; a write leaves an empty file.
        Fail,
        /// The n-th write stops halfway and throws.
        CutShort,
        /// From the n-th write on, every write stops halfway and throws that there is no space left, as on a full disk.
        DiskFull,
        /// The power goes before the n-th change: it and every later change throw, and `Recover` brings back what was
        /// flushed before it.
        Crash,
    };

    /// Counts the changes from now on, and strikes at the one numbered `at` (from 0) of those that the fault concerns.
    void Arm(Fault fault, int at, const FilePath& folder);
    /// Back to a sound disk. After a crash, first `Recover`.
    void Disarm();
    /// Whether the armed fault has struck.
    [[nodiscard]] bool HasStruck() const;
    /// The changes that the fault concerns, counted since it was armed.
    [[nodiscard]] int Counted() const;
    /// Puts in the folder what the disk would show once the power is back, and disarms.
    void Recover();

    void Write(const FilePath& file, std::string_view bytes) override;
    void Flush(const FilePath& fileOrFolder) override;
    void Rename(const FilePath& from, const FilePath& to) override;
    void Remove(const FilePath& fileOrFolder) override;
    void MakeFolder(const FilePath& folder) override;

private:
    /// A file's bytes or a folder's names, as the program sees them and as the platter holds them.
    struct Node {
        bool IsFolder = false;
        std::string Bytes, DurableBytes;
        std::map<std::string, int> Names, DurableNames;
    };

    /// Whether the change may go ahead; throws if the fault strikes it.
    bool Admit(bool isWrite);
    [[nodiscard]] bool IsModelled(const FilePath& path) const;
    /// The names below the modelled folder.
    [[nodiscard]] std::vector<std::string> PartsOf(const FilePath& path) const;
    /// The node at the path as the program sees it, or -1.
    [[nodiscard]] int Find(const FilePath& path) const;
    int AddNode(Node node);
    void Snapshot(int node, const FilePath& folder);
    void Restore(int node, const FilePath& folder, int depth);

    mutable std::mutex Lock;
    bool IsArmed = false;
    Fault Armed = Fault::Fail;
    int StrikeAt = 0;
    int Count = 0;
    bool Struck = false;
    FilePath Root;
    std::vector<Node> Nodes;
};

}  // namespace rz
