#pragma once

#include <limits>
#include <optional>

#include "platform/controls/Box.h"

namespace rz {

/// How an element arranges its children.
enum class Flow {
    Stack,   ///< on top of each other
    Row,     ///< left to right
    Column,  ///< top to bottom
    Wrap,    ///< left to right, going on in the next line when one is full
    Grid,    ///< in cells of equal width
};

enum class Align { Start, Center, End, Stretch, Between };

/// A size on one axis: what the content needs, a number of canvas units, or a share of the parent.
struct Length {
    enum class Unit { Content, Units, Share };
    Unit Kind = Unit::Content;
    float Value = 0;

    static Length Of(float units) { return {Unit::Units, units}; }
};

/// The room an element would like on one axis, and the least it can make do with.
struct Extent {
    float Least = 0;
    float Preferred = 0;
};

/// Everything that decides where an element and its children go, in canvas units.
struct LayoutRules {
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    Length Width, Height;
    Vec2 MinSize;
    Vec2 MaxSize{UNLIMITED, UNLIMITED};
    /// Width over height. Above 0, it gives the height of an element that has no fixed one.
    float Aspect = 0;
    /// This element's share of the room that its siblings leave in a row or column.
    float Grow = 0;
    Edges Margin, Padding;
    /// Overrides the parent's alignment for this element.
    std::optional<Align> SelfX, SelfY;
    /// Takes no room: the element is placed over its parent's whole box.
    bool Floats = false;
    /// The part of the parent in which a floating or stacked element is placed, as fractions from the bottom left.
    Vec2 AnchorMin, AnchorMax{1, 1};

    rz::Flow Flow = Flow::Stack;
    Vec2 Gap;
    /// Without a value, rows centre their children vertically, lines start at the start and all else stretches.
    std::optional<Align> ChildrenX, ChildrenY;
    /// A grid has this many columns of equal width; with 0, as many cells of `CellSize` as fit.
    int Columns = 0;
    /// A cell height of 0 lets each line be as high as its content.
    Vec2 CellSize;
};

}  // namespace rz
