#pragma once

#include "platform/controls/LayoutRules.h"
#include "platform/scene/Component.h"

namespace rz {

class Element;
class Painter;

/// A component that gives its element something to show, and with it a natural size.
class Graphic : public Component {
public:
    /// The element of the same object.
    [[nodiscard]] rz::Element& Element() const;

    [[nodiscard]] virtual Extent ContentWidth() { return {}; }
    [[nodiscard]] virtual float ContentHeight(float /*width*/) { return 0; }
    /// Draws behind the element's children. `box` is the whole element, in pixels.
    virtual void Paint(Painter& /*painter*/, const Box& /*box*/) {}
    /// Draws in front of the element's children.
    virtual void PaintOverlay(Painter& /*painter*/, const Box& /*box*/) {}

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// Call when the natural size may have changed.
    void InvalidateLayout();
    /// A backdrop is painted before the element's other graphics, whichever was added first.
    [[nodiscard]] virtual bool IsBackdrop() const { return false; }

private:
    mutable rz::Element* _Element = nullptr;
};

}  // namespace rz
