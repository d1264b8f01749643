/*
 * Stores raw return addresses first and turns them into names only on request, keeping just the
 * functions whose readable name starts with `rz::`.
 */
#include "platform/base/StackTrace.h"

#include <dlfcn.h>
#include <execinfo.h>

#include "platform/base/TypeName.h"

namespace rz {

StackTrace StackTrace::Capture() {
    StackTrace trace;
    trace.Depth = backtrace(trace.Frames.data(), static_cast<int>(trace.Frames.size()));
    return trace;
}

std::string StackTrace::ToString() const {
    std::string text;
    // Frame 0 lies in `Capture` itself, so the walk starts at 1.
    for (int i = 1; i < Depth; ++i) {
        Dl_info symbol{};
        if (!dladdr(Frames[i], &symbol) || !symbol.dli_sname) continue;
        const std::string function = Demangle(symbol.dli_sname);
        if (function.starts_with("rz::")) text += function.substr(0, function.find('(')) + "\n";
    }
    return text;
}

}  // namespace rz
