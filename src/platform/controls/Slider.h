#pragma once

#include "platform/base/Event.h"
#include "platform/controls/Control.h"
#include "platform/controls/ControlColors.h"

namespace rz {

/// Picks a number between `Min` and `Max`. A tap sets it and a sideways drag moves it; a drag up or down is left to
/// the list around it.
class Slider final : public Control {
public:
    /// Raised when the player moves the slider, never when a field is assigned: a row that is reused for another item
    /// would otherwise hand that item its predecessor's number.
    Event<float> ValueChanged;

    ControlColors Colors;
    float Min = 0, Max = 1;
    /// Shown limited to the range, so value and range can be assigned in any order.
    float Value = 0;
    bool WholeNumbers = false;
    /// Off when someone else decides the value: the knob then goes back unless that someone accepts the move.
    bool KeepsMoves = true;

    [[nodiscard]] float ShownValue() const;

    void OnClick(Vec2 point) override;
    [[nodiscard]] bool WantsDrag(Vec2 start, Vec2 travel) const override;
    void OnDrag(Vec2 point, Vec2 moved) override;
    void OnDragEnd() override { _Dragged.reset(); }
    void Paint(Painter& painter, const Box& box) override;

private:
    std::optional<float> _Dragged;
};

}  // namespace rz
