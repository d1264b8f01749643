/*
 * Prints entries to standard error from whichever thread writes them, and passes those of the main
 * thread on to the listeners. Printing comes first, so an entry is shown even when a listener
 * throws.
 */
#include "platform/system/Log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <thread>

#include "platform/base/Error.h"

namespace rz::Log {
namespace {

// Set during static initialization, which runs on the main thread.
const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<LogKind> leastPrinted = LogKind::Info;

void Print(const LogEntry& entry) {
    // In the order of LogKind, whose value is the index.
    constexpr std::array LABELS{"info", "warning", "error", "exception"};
    if (entry.Kind < leastPrinted) return;
    const char* label = LABELS[static_cast<size_t>(entry.Kind)];
    std::fprintf(stderr, "%s: %s\n%s", label, entry.Message.c_str(), entry.Stack.c_str());
}

}  // namespace

Event<const LogEntry&>& OnMessage() {
    static Event<const LogEntry&> event;
    return event;
}

void Write(const LogEntry& entry) {
    Print(entry);
    // Listeners thus need no locks of their own against the log.
    if (std::this_thread::get_id() != mainThread) return;
    try {
        OnMessage().Raise(entry);
    } catch (const std::exception& failure) {
        // Telling the listeners of their own failure would never end.
        Print({LogKind::Exception, failure.what(), {}});
    }
}

void PrintFrom(LogKind least) {
    leastPrinted = least;
}

void Exception(const std::exception& failure) {
    // Qualified, because here plain Error names the logging function.
    const auto* own = dynamic_cast<const rz::Error*>(&failure);
    Write({LogKind::Exception, failure.what(), own ? own->ThrownAt().ToString() : std::string()});
}

}  // namespace rz::Log
