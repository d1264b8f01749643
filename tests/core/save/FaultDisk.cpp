/*
 * Passes changes on to the real disk while counting them, and makes one fail as armed. Each
 * operation takes the lock, asks `Admit`, changes the real disk and then, if a power cut is armed,
 * repeats the change in a tree of nodes. A node holds a current and a durable state, and only
 * `Flush` copies the first to the second. `Recover` empties the real folder and rebuilds it from
 * the durable state alone.
 */
#include "core/save/FaultDisk.h"

#include "platform/base/Error.h"

namespace rz {
namespace {

namespace fs = std::filesystem;

/// Deeper than any folder of the game, so deeper means a loop in the model.
constexpr int DEEPEST_FOLDER = 16;

}  // namespace

void FaultDisk::Arm(Fault fault, int at, const FilePath& folder) {
    const std::scoped_lock locked(Lock);
    IsArmed = true;
    Armed = fault;
    StrikeAt = at;
    Count = 0;
    Struck = false;
    Root = fs::canonical(folder);
    // Nodes stay empty for the other faults, and the operations take an empty list as the sign
    // that there is no model to update.
    Nodes.clear();
    if (fault != Fault::Crash) return;
    // The root has to be added first, since path lookups start at index 0. What the folder holds
    // now counts as flushed.
    AddNode({.IsFolder = true});
    Snapshot(0, Root);
}

// Leaves the count and the strike as they are, so both can still be read afterwards; `Arm` resets
// them.
void FaultDisk::Disarm() {
    const std::scoped_lock locked(Lock);
    IsArmed = false;
    Nodes.clear();
}

bool FaultDisk::HasStruck() const {
    const std::scoped_lock locked(Lock);
    return Struck;
}

int FaultDisk::Counted() const {
    const std::scoped_lock locked(Lock);
    return Count;
}

void FaultDisk::Recover() {
    const std::scoped_lock locked(Lock);
    if (!IsArmed || Armed != Fault::Crash) throw Error("No power cut to recover from");
    for (const fs::directory_entry& entry : fs::directory_iterator(Root)) fs::remove_all(entry.path());
    // Must run before the nodes are cleared. Names whose folder was not flushed do not come back,
    // even if the file's own bytes were flushed.
    Restore(0, Root, 0);
    IsArmed = false;
    Nodes.clear();
}

// The caller holds the lock. Returns false only for a write that is to stop halfway, so the other
// operations can ignore the result. Armed at 2, writes 0 and 1 pass; `CutShort` stops write 2
// alone, `DiskFull` also stops those after it. After a crash, later changes throw before they are
// counted, so the count stays at 3.
bool FaultDisk::Admit(bool isWrite) {
    if (!IsArmed) return true;
    if (Struck && Armed == Fault::Crash) throw Error("The power is off");
    const bool isConcerned = isWrite || Armed == Fault::Fail || Armed == Fault::Crash;
    if (!isConcerned) return true;
    const int index = Count++;
    if (index == StrikeAt) {
        Struck = true;
        if (Armed == Fault::Crash) throw Error("The power is off");
        if (Armed == Fault::Fail) throw Error("The disk refuses change {}", index);
        return false;
    }
    return !(Armed == Fault::DiskFull && index > StrikeAt);
}

void FaultDisk::Write(const FilePath& file, std::string_view bytes) {
    const std::scoped_lock locked(Lock);
    bool isWhole = false;
    try {
        isWhole = Admit(true);
    } catch (const Error&) {
        // A refused write still leaves the file empty, but with the power off the real disk is not
        // touched.
        if (Armed != Fault::Crash) Disk::Write(file, {});
        throw;
    }
    // Half is rounded down: of 7 bytes 3 are written, of a single byte none.
    const std::string_view written = isWhole ? bytes : bytes.substr(0, bytes.size() / 2);
    Disk::Write(file, written);
    if (!isWhole && Armed == Fault::DiskFull)
        throw DiskError(std::make_error_code(std::errc::no_space_on_device), "No space left on device");
    if (!isWhole) throw Error("The write of {} stopped", file.filename().string());
    if (Nodes.empty() || !IsModelled(file)) return;

    if (const int node = Find(file); node >= 0) {
        // The durable bytes keep the old content until the file is flushed.
        Nodes[static_cast<size_t>(node)].Bytes = written;
    } else if (const int parent = Find(file.parent_path()); parent >= 0) {
        // A new file has no durable bytes, and its name is only in the current names. If just the
        // folder is flushed before the power goes, the file comes back empty.
        const int added = AddNode({.Bytes = std::string(written)});
        Nodes[static_cast<size_t>(parent)].Names[file.filename()] = added;
    }
}

void FaultDisk::Flush(const FilePath& fileOrFolder) {
    const std::scoped_lock locked(Lock);
    Admit(false);
    // The model stands in for the platter, so the real disk need not wait.
    if (Nodes.empty() || !IsModelled(fileOrFolder)) return;
    const int found = Find(fileOrFolder);
    if (found < 0) throw Error("Cannot flush {}: it is not there", fileOrFolder.string());
    Node& node = Nodes[static_cast<size_t>(found)];
    if (node.IsFolder) {
        // Covers the names directly in this folder; neither the files' bytes nor the names in
        // subfolders become durable with it.
        node.DurableNames = node.Names;
    } else {
        node.DurableBytes = node.Bytes;
    }
}

void FaultDisk::Rename(const FilePath& from, const FilePath& to) {
    const std::scoped_lock locked(Lock);
    Admit(false);
    Disk::Rename(from, to);
    if (Nodes.empty() || !IsModelled(from)) return;
    // Look the node up before its old name is erased, or it could no longer be found.
    const int moved = Find(from);
    const int source = Find(from.parent_path());
    if (moved < 0 || source < 0) return;
    Nodes[static_cast<size_t>(source)].Names.erase(from.filename());
    // A node that had this name stays in the list, as the durable names may still point to it.
    // Until the folder is flushed, a power cut therefore brings back the replaced file. A move out
    // of the modelled folder merely drops the old name.
    if (const int target = IsModelled(to) ? Find(to.parent_path()) : -1; target >= 0)
        Nodes[static_cast<size_t>(target)].Names[to.filename()] = moved;
}

void FaultDisk::Remove(const FilePath& fileOrFolder) {
    const std::scoped_lock locked(Lock);
    Admit(false);
    Disk::Remove(fileOrFolder);
    if (Nodes.empty() || !IsModelled(fileOrFolder)) return;
    // Only the current name goes; the file returns after a power cut unless its folder is flushed
    // first.
    if (const int parent = Find(fileOrFolder.parent_path()); parent >= 0)
        Nodes[static_cast<size_t>(parent)].Names.erase(fileOrFolder.filename());
}

void FaultDisk::MakeFolder(const FilePath& folder) {
    const std::scoped_lock locked(Lock);
    Admit(false);
    Disk::MakeFolder(folder);
    if (Nodes.empty() || !IsModelled(folder)) return;
    int node = 0;
    for (const std::string& part : PartsOf(folder)) {
        std::map<std::string, int>& names = Nodes[static_cast<size_t>(node)].Names;
        const auto found = names.find(part);
        if (found != names.end()) {
            node = found->second;
        } else {
            const int added = AddNode({.IsFolder = true});
            // Looks the parent up again, because `AddNode` may have moved the nodes and left
            // `names` dangling.
            Nodes[static_cast<size_t>(node)].Names[part] = added;
            node = added;
        }
    }
}

bool FaultDisk::IsModelled(const FilePath& path) const {
    const FilePath relative = fs::absolute(path).lexically_normal().lexically_relative(Root);
    // Below a root of /a/b, /a/b/c becomes "c" and belongs to the model, while /a/x becomes "../x"
    // and does not. The root itself becomes "." and belongs.
    return !relative.empty() && *relative.begin() != "..";
}

std::vector<std::string> FaultDisk::PartsOf(const FilePath& path) const {
    std::vector<std::string> parts;
    for (const FilePath& part : fs::absolute(path).lexically_normal().lexically_relative(Root)) {
        // Dropping "." leaves no parts for the root, so `Find` returns its index 0.
        if (part != "." && !part.empty()) parts.push_back(part);
    }
    return parts;
}

int FaultDisk::Find(const FilePath& path) const {
    if (!IsModelled(path)) return -1;
    int node = 0;
    for (const std::string& part : PartsOf(path)) {
        const std::map<std::string, int>& names = Nodes[static_cast<size_t>(node)].Names;
        const auto found = names.find(part);
        if (found == names.end()) return -1;
        node = found->second;
    }
    return node;
}

// Gives an index rather than a reference, since growth of the list moves the nodes. Nodes are
// never removed singly, so an index holds until the list is cleared.
int FaultDisk::AddNode(Node node) {
    Nodes.push_back(std::move(node));
    return static_cast<int>(Nodes.size()) - 1;
}

void FaultDisk::Snapshot(int node, const FilePath& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const bool isFolder = entry.is_directory();
        const int added = AddNode({.IsFolder = isFolder});
        if (isFolder) {
            Snapshot(added, entry.path());
        } else {
            Nodes[static_cast<size_t>(added)].Bytes = Nodes[static_cast<size_t>(added)].DurableBytes =
                Disk::Read(entry.path());
        }
        // Taken only after the recursion, whose new nodes could have invalidated an earlier
        // reference.
        Node& parent = Nodes[static_cast<size_t>(node)];
        parent.Names[entry.path().filename()] = parent.DurableNames[entry.path().filename()] = added;
    }
}

void FaultDisk::Restore(int node, const FilePath& folder, int depth) {
    // Flushing only some folders after renames can make a loop. Say /a/b is moved to /b, then /a
    // to /b/a, and only b is flushed: the durable names still lead from the root to a and from a
    // to b, and now from b back to a.
    if (depth > DEEPEST_FOLDER) throw Error("The model of the disk has a loop at {}", folder.string());
    for (const auto& [name, child] : Nodes[static_cast<size_t>(node)].DurableNames) {
        const Node& entry = Nodes[static_cast<size_t>(child)];
        if (entry.IsFolder) {
            fs::create_directory(folder / name);
            Restore(child, folder / name, depth + 1);
        } else {
            // Calls the base class directly: this class's own `Write` would lock the mutex a
            // second time and be refused after the crash.
            Disk::Write(folder / name, entry.DurableBytes);
        }
    }
}

}  // namespace rz
