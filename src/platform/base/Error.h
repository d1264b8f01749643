#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/base/StackTrace.h"

namespace rz {

/// The game's exception. It remembers where it was thrown, for the error report.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> pattern, First&& first, Rest&&... rest)
        : Error(fmt::format(pattern, std::forward<First>(first), std::forward<Rest>(rest)...)) {}

    [[nodiscard]] const StackTrace& ThrownAt() const { return Trace; }

private:
    StackTrace Trace = StackTrace::Capture();
};

/// What a pointer points to, where its absence is an error: `Required(FindIsland(uid), "island")`.
template <class T>
T& Required(T* pointer, std::string_view what) {
    if (!pointer) throw Error("Missing {}", what);
    return *pointer;
}

}  // namespace rz
