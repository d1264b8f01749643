#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Error.h"
#include "platform/base/Geometry.h"

namespace rz {

class UsageError : public Error {
public:
    using Error::Error;
};

/// The arguments of one of our programs.
class CommandLine {
public:
    /// `valued` options take the next argument, or what follows their "="; `flags` take none. Any other option is a
    /// `UsageError`.
    CommandLine(int argc, char** argv, std::initializer_list<std::string_view> valued,
                std::initializer_list<std::string_view> flags);

    [[nodiscard]] bool Has(std::string_view option) const { return Options.contains(option); }
    [[nodiscard]] std::optional<std::string> Value(std::string_view option) const;
    [[nodiscard]] const std::vector<std::string>& Operands() const { return Rest; }

private:
    std::map<std::string, std::string, std::less<>> Options;
    std::vector<std::string> Rest;
};

/// A screen size such as "1280x720"; anything else is a `UsageError`.
Vec2i ParseScreenSize(std::string_view text);

/// Runs a program's body and gives its exit code: 0, 1 after printing what it threw, or 2 after a `UsageError`. Another
/// failure is then also passed to `afterFailure`, if given.
int RunProgram(std::string_view name, std::string_view usage, const std::function<void()>& body,
               const std::function<void(const std::exception&)>& afterFailure = {});

}  // namespace rz
