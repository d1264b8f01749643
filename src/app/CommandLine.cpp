/*
 * Sorts a program's arguments into options and operands, parses screen sizes, and turns what a
 * program's body throws into exit codes. Both the constructor and `ParseScreenSize` report bad
 * input as a `UsageError`. `RunProgram` catches only what is thrown inside `body`, so the command
 * line has to be parsed there for the usage text to appear.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/Strings.h"

namespace rz {

CommandLine::CommandLine(int argc, char** argv, std::initializer_list<std::string_view> valued,
                         std::initializer_list<std::string_view> flags) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::string name = argument.substr(0, argument.find('='));
        if (!argument.starts_with('-') || argument == "-") {
            Rest.push_back(argument);
        } else if (std::ranges::count(flags, argument) > 0) {
            // The lookup alone makes an entry with an empty value, which is enough for `Has`. A
            // flag must match the whole argument, so "--wide=1" does not match the flag "--wide".
            Options[argument];
        } else if (std::ranges::count(valued, name) > 0) {
            // Without a "=" the next argument is consumed, even one that starts with "-". At the
            // end of the list the value stays empty and is refused below. A repeated option keeps
            // its last value.
            Options[name] = name != argument ? argument.substr(name.size() + 1) : ++i < argc ? argv[i] : "";
            if (Options[name].empty()) throw UsageError("{} needs a value", name);
        } else {
            throw UsageError("unknown option {}", argument);
        }
    }
}

std::optional<std::string> CommandLine::Value(std::string_view option) const {
    const auto found = Options.find(option);
    return found != Options.end() ? std::optional(found->second) : std::nullopt;
}

Vec2i ParseScreenSize(std::string_view text) {
    constexpr int SMALLEST = 100;
    constexpr int LARGEST = 8192;
    const std::vector<std::string_view> sides = Split(text, 'x');
    const Vec2i size{ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0)};
    // Without an "x" both ends are the same side, so "800" would pass as 800x800 if the sides were
    // not counted. A side that is no number became 0 and fails the lower limit.
    if (sides.size() != 2 || std::min(size.x, size.y) < SMALLEST || std::max(size.x, size.y) > LARGEST) {
        throw UsageError("{} is not a size such as 1280x720, with sides from {} to {}", text, SMALLEST, LARGEST);
    }
    return size;
}

int RunProgram(std::string_view name, std::string_view usage, const std::function<void()>& body,
               const std::function<void(const std::exception&)>& afterFailure) {
    // Handlers are tried in order, so the one for `UsageError` has to stand before the general
    // one.
    try {
        body();
        return 0;
    } catch (const UsageError& failure) {
        fmt::print(stderr, "{}: {}\n{}", name, failure.what(), usage);
        return 2;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", name, failure.what());
        if (afterFailure) afterFailure(failure);
        return 1;
    }
}

}  // namespace rz
