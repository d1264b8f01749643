#pragma once

#include <span>
#include <vector>

#include "platform/controls/LayoutRules.h"
#include "platform/scene/Component.h"

namespace rz {

class Canvas;
class CanvasGroup;
class Control;
class Graphic;
class Painter;
class ScrollView;

/// The rectangle of an interface object. Every object below a canvas has one; images, texts and controls are further
/// components of the same object. Sizes and places are worked out again only where something has changed.
/// The object's local position shifts the element from its laid-out place, in canvas units with y up.
class Element final : public Component {
public:
    /// The local position is a point of the world, and the element is centred where the main camera shows that point.
    bool FollowsWorld = false;
    /// Multiplies the local position, to fit places that the game works out to the room there is.
    float Spread = 1;
    /// Presses on this element do not reach what lies behind it. Controls always block.
    bool BlocksPointer = false;
    /// Neither this element nor anything in it notices the pointer.
    bool IgnoresPointer = false;
    bool ClipsChildren = false;

    [[nodiscard]] const LayoutRules& Rules() const { return _Rules; }
    /// The rules, for changing.
    LayoutRules& EditRules();

    /// Takes the element out of layout, drawing and pointing while its object stays switched on.
    void SetCollapsed(bool collapsed);
    /// Marks this element and those around it for layout.
    void Invalidate();

    [[nodiscard]] Element* Parent() const;
    [[nodiscard]] rz::Canvas* Canvas() const;
    [[nodiscard]] rz::Control* Control() const { return _Control; }
    /// The children that are shown, in drawing order.
    [[nodiscard]] std::span<Element* const> Children();
    [[nodiscard]] bool IsShown() const;

    /// The size given by the last layout.
    [[nodiscard]] Vec2 Size() const { return _Size; }
    /// The size of what a scroll view on this element moves; otherwise `Size`.
    [[nodiscard]] Vec2 ContentSize() const { return _ContentSize; }
    /// Where the element lies on its canvas, in canvas units.
    [[nodiscard]] Box CanvasBox() const;

    void Arrange(Vec2 size);
    /// `corner` is the element's top left corner on the canvas.
    void Paint(Painter& painter, Vec2 corner);
    /// The frontmost element that blocks the pointer at a point given from this element's top left corner.
    [[nodiscard]] Element* Pick(Vec2 point);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasGroup;
    friend class Control;
    friend class FlowLayout;
    friend class Graphic;
    friend class ScrollView;

    void InvalidateSiblings();
    /// The top left corner, from that of the parent.
    [[nodiscard]] Vec2 Offset() const;
    [[nodiscard]] bool Clips() const { return ClipsChildren || _Scroll; }
    [[nodiscard]] Extent MeasureWidth();
    [[nodiscard]] Extent MeasureHeight(float width);
    /// The width that the children share when the element is `width` wide.
    [[nodiscard]] float InnerWidth(float width);

    LayoutRules _Rules;
    bool _Collapsed = false;

    mutable Handle<Element> _Parent;
    /// The object above that had no element when it was last searched, and the adoption count then.
    mutable const SceneObject* _SearchedParent = nullptr;
    mutable std::uint64_t _SearchedAt = 0;
    std::vector<Element*> _Children;
    std::vector<Graphic*> _Graphics;
    rz::Control* _Control = nullptr;
    ScrollView* _Scroll = nullptr;
    CanvasGroup* _Group = nullptr;

    bool _ChildrenStale = true;
    bool _ArrangementStale = true;
    std::optional<Extent> _WidthExtent;
    std::optional<float> _MeasuredAtWidth;
    Extent _HeightExtent;
    Vec2 _Corner, _Size, _ContentSize;
};

}  // namespace rz
