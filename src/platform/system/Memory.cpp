#include "platform/system/Memory.h"

#include <sys/mman.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdint>
#include <fstream>
#include <string>

namespace rz {
namespace {

// Newer than the system headers we build against; older kernels refuse it, which is fine.
#ifndef MADV_COLLAPSE
constexpr int MADV_COLLAPSE = 25;
#endif

constexpr std::uintptr_t LARGE_PAGE = std::uintptr_t{2} << 20;

struct Range {
    std::uintptr_t Start = 0;
    std::uintptr_t End = 0;
};

/// The process's heap, where the small objects of the world are, from the system's list of its mappings.
Range Heap() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (!line.ends_with("[heap]")) continue;
        const std::size_t dash = line.find('-');
        const std::size_t space = line.find(' ', dash);
        if (dash == std::string::npos || space == std::string::npos) return {};
        return {std::stoull(line.substr(0, dash), nullptr, 16),
                std::stoull(line.substr(dash + 1, space - dash - 1), nullptr, 16)};
    }
    return {};
}

}  // namespace

void BackWorldWithLargePages() {
    const Range heap = Heap();
    // Only whole large pages inside the heap can be given.
    const std::uintptr_t start = (heap.Start + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
    const std::uintptr_t end = heap.End & ~(LARGE_PAGE - 1);
    if (end <= start) return;
    void* const address = reinterpret_cast<void*>(start);
    // The first lets memory that is touched later come in large pages; the second moves what is there now.
    madvise(address, end - start, MADV_HUGEPAGE);
    madvise(address, end - start, MADV_COLLAPSE);
}

void ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace rz
