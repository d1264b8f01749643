#pragma once

#include <string>
#include <string_view>

#include "platform/base/Geometry.h"

namespace rz {

/// The words of a script line, taken from the left. Each read throws when the word is missing or of the wrong kind.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    [[nodiscard]] bool IsEmpty() const { return Text.empty(); }
    /// Spaces between square brackets do not end it.
    std::string Word();
    /// All that is left, spaces included.
    std::string Rest();
    int Integer();
    double Number();
    /// A number that is not negative.
    double Seconds();
    Vec2i Cell();
    /// Written as pixels from the top left, returned from the bottom left.
    Vec2 Point();

private:
    std::string_view Text;
};

}  // namespace rz
