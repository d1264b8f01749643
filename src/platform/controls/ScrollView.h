#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/ControlColors.h"

namespace rz {

/// Lets the children of its element be larger than the element, clips them, and moves them by drag, wheel and bar.
class ScrollView final : public Control {
public:
    bool Horizontal = false;
    bool Vertical = true;
    ControlColors Colors;

    /// How far the content is moved left and up, in canvas units.
    [[nodiscard]] Vec2 Offset() const;
    /// (0, 0) shows the bottom left of the content and (1, 1) its top right. The view keeps to this position while
    /// the content grows, until the player scrolls.
    void SetNormalizedPosition(Vec2 position);
    /// Scrolls as little as is needed to show a box given in canvas units.
    void Reveal(const Box& canvasBox);
    [[nodiscard]] bool IsOnBar(Vec2 point) const;
    /// Whether the content is coasting fast enough that a press is meant to stop it.
    [[nodiscard]] bool IsCoasting() const;

    void OnPress(Vec2 point) override;
    [[nodiscard]] bool WantsDrag(Vec2 start, Vec2 travel) const override;
    void OnDragBegin(Vec2 start) override;
    void OnDrag(Vec2 point, Vec2 moved) override;
    void OnDragEnd() override { _IsDragged = false; }
    bool OnWheel(float notches) override;
    void PaintOverlay(Painter& painter, const Box& box) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// The largest offset on each axis.
    [[nodiscard]] Vec2 Range() const;
    [[nodiscard]] Vec2 Limited(Vec2 offset) const;
    void ScrollBy(Vec2 distance);

    Vec2 _Offset;
    /// While set, the offset as a part of the range, from the top left.
    std::optional<Vec2> _Pinned;
    Vec2 _Velocity;
    /// What the wheel has asked for and the view has not travelled yet.
    Vec2 _WheelDistance;
    bool _IsDragged = false;
    bool _IsBarDragged = false;
};

}  // namespace rz
