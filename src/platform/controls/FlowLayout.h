#pragma once

#include <span>
#include <vector>

#include "platform/controls/LayoutRules.h"

namespace rz {

class Element;

/// Measures and places the children of one element. Every flow comes down to lines: a row or a stack is one line, a
/// column has a line for each child. Widths are settled first, since a text's height follows from its width.
class FlowLayout {
public:
    explicit FlowLayout(Element& parent);

    /// What the children need side by side, without the parent's padding.
    [[nodiscard]] Extent Width() const;
    [[nodiscard]] Extent Height(float innerWidth);
    /// Places the children in a box of this size, padding included.
    void Arrange(Vec2 size);

private:
    /// A stretch along one axis.
    struct Span {
        float Start = 0, Size = 0;
    };
    /// A claim on room along a row or column.
    struct Claim {
        Extent Wanted;
        float Grow = 0;
        Span Granted;
    };
    struct Item {
        Element* Child = nullptr;
        Span Across;
        size_t Line = 0;
    };

    static void Share(std::span<Claim> claims, float room, float gap, Align align);
    static Span Fit(Span room, Extent wanted, const Length& length, float most, Align align);
    static Span FitWidth(Element& child, Span room, Align align);
    static void Place(Element& child, Span across, Span room, Align align);
    static Extent OuterWidth(Element& child, float room);
    static void PlaceFloating(Element& child, Vec2 size);

    void BreakIntoLines(float width);
    void FillLine(std::span<Item> items, float width) const;
    void WrapLines(float width);
    void FillGrid(float width);
    [[nodiscard]] std::vector<Claim> LineHeights(float room) const;

    Element& _Parent;
    const LayoutRules& _Rules;
    std::vector<Item> _Items;
};

}  // namespace rz
