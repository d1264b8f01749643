#pragma once

#include <array>
#include <string>

namespace rz {

/// A call stack. Capturing is cheap; the names are looked up only for `ToString`.
class StackTrace {
public:
    static StackTrace Capture();

    /// One function a line, innermost first.
    [[nodiscard]] std::string ToString() const;

private:
    std::array<void*, 24> Frames{};
    int Depth = 0;
};

}  // namespace rz
