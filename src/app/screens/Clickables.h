#pragma once

#include <string>
#include <vector>

namespace rz {

class Element;

/// A control that is shown, under the name by which a script asks for it.
struct Clickable {
    /// The path of its command, joined by slashes; for a control without a command, its element's name.
    std::string Path;
    Element* Target;
};

/// The buttons, switches, sliders and fields on the screen, from back to front, whether or not they are enabled,
/// scrolled into view or covered. One with several commands is listed under each.
std::vector<Clickable> FindClickables();

}  // namespace rz
