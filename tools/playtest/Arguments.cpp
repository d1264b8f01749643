/*
 * Cuts a script line into words and reads them as numbers, cells or points. Each read shortens
 * Text, so reads must follow the order of the line. Text is only a view, and the string behind it
 * must outlive the object.
 */
#include "Arguments.h"

#include <utility>

#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/system/Display.h"

namespace rz {

Arguments::Arguments(std::string_view line) : Text(Trim(line)) {}

std::string Arguments::Word() {
    if (Text.empty()) throw Error("an argument is missing");
    // An opening bracket sends the search on to its closing one: "a[x y] b" gives "a[x y]".
    // Without a closing one, the word takes the whole line.
    size_t end = Text.find_first_of(" \t[");
    while (end != std::string_view::npos && Text[end] == '[') end = Text.find_first_of(" \t[", Text.find(']', end));
    const std::string_view word = Text.substr(0, end);
    Text = Trim(Text.substr(word.size()));
    return std::string(word);
}

std::string Arguments::Rest() {
    return std::string(std::exchange(Text, {}));
}

int Arguments::Integer() {
    const std::string word = Word();
    if (const std::optional<int> number = ParseNumber<int>(word)) return *number;
    throw Error("{} is not a whole number", word);
}

double Arguments::Number() {
    constexpr double LARGEST = 1e9;
    const std::string word = Word();
    const std::optional<double> number = ParseNumber<double>(word);
    // The bound also turns away infinity, and NaN because it compares as false.
    if (number && std::abs(*number) <= LARGEST) return *number;
    throw Error("{} is not a usable number", word);
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw Error("time does not run backwards");
    return seconds;
}

Vec2i Arguments::Cell() {
    // Braces are evaluated from left to right, so x is read before y.
    return {Integer(), Integer()};
}

Vec2 Arguments::Point() {
    // On a screen 600 high, a y of 100 becomes 500.
    return {static_cast<float>(Number()), static_cast<float>(Display::Current().Size.y - Number())};
}

}  // namespace rz
