#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>

#include "platform/base/Event.h"

namespace rz {

enum class LogKind { Info, Warning, Error, Exception };

struct LogEntry {
    LogKind Kind;
    std::string Message;
    /// Where an exception was thrown; empty for the other kinds.
    std::string Stack;
};

/// The diagnostic log. An `Exception` entry stops the game and its saving; an `Error` is only a line.
namespace Log {

/// Hears every entry written on the main thread.
Event<const LogEntry&>& OnMessage();

void Write(const LogEntry& entry);

/// The least kind that is printed to standard error; all of them by default.
void PrintFrom(LogKind least);

inline void Info(std::string_view message) {
    Write({LogKind::Info, std::string(message), {}});
}

inline void Warning(std::string_view message) {
    Write({LogKind::Warning, std::string(message), {}});
}

inline void Error(std::string_view message) {
    Write({LogKind::Error, std::string(message), {}});
}

void Exception(const std::exception& failure);

template <class First, class... Rest>
void Info(fmt::format_string<First, Rest...> pattern, First&& first, Rest&&... rest) {
    Info(fmt::format(pattern, std::forward<First>(first), std::forward<Rest>(rest)...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<First, Rest...> pattern, First&& first, Rest&&... rest) {
    Warning(fmt::format(pattern, std::forward<First>(first), std::forward<Rest>(rest)...));
}

template <class First, class... Rest>
void Error(fmt::format_string<First, Rest...> pattern, First&& first, Rest&&... rest) {
    Error(fmt::format(pattern, std::forward<First>(first), std::forward<Rest>(rest)...));
}

/// Runs a step or a command; an exception that escapes it is logged instead of passed on.
template <class Action>
void Guard(Action&& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Exception(failure);
    }
}

}  // namespace Log
}  // namespace rz
