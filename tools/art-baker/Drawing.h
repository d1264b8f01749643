#pragma once

#include <array>
#include <string>

namespace rz::art {

/// What becomes of a drawing's frame in the atlas.
enum class Fit {
    Trim,   ///< Cut down to the ink.
    Frame,  ///< Kept whole.
    Tile,   ///< Kept whole, with its edges repeated into the gutter so that neighbours meet without a seam.
};

/// One sprite, ready to be painted. Measures are pixels from the frame's top left.
struct Drawing {
    std::string Name;
    /// The file it comes from, below the art folder.
    std::string Sheet;
    /// Drawings of one group share atlas pages.
    std::string Group;
    /// Empty for the plain look; otherwise the name ends in `.LOOK`.
    std::string Look;
    /// A document that refers to nothing outside itself.
    std::string Svg;
    int Width = 0;
    int Height = 0;
    double PivotX = 0;
    double PivotY = 0;
    double PixelsPerUnit = 0;
    /// Left, top, right, bottom.
    std::array<int, 4> Borders{};
    art::Fit Fit = Fit::Trim;
};

}  // namespace rz::art
