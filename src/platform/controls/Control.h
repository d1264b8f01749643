#pragma once

#include "platform/controls/Graphic.h"

namespace rz {

/// Something the player can press or drag. Points are in canvas units from the element's top left corner.
///
/// A press goes to the nearest control around what was hit. When the pointer then travels, the nearest control that
/// wants a drag in that direction takes over, and the press is cancelled.
class Control : public Graphic {
public:
    /// A control that is not interactable is drawn faded and ignores the pointer, but still covers what is behind it.
    bool Interactable = true;

    [[nodiscard]] bool IsPressed() const;
    [[nodiscard]] bool IsHovered() const;

    /// Sets the painter up for the control's state and returns how far the control is drawn from its place.
    virtual Vec2 ApplyLook(Painter& painter) const;

    virtual void OnPress(Vec2 /*point*/) {}
    /// Called in every later frame of the press.
    virtual void OnHold(float /*seconds*/) {}
    /// The press ended on the control.
    virtual void OnClick(Vec2 /*point*/) {}
    [[nodiscard]] virtual bool WantsDrag(Vec2 /*start*/, Vec2 /*travel*/) const { return false; }
    virtual void OnDragBegin(Vec2 /*start*/) {}
    /// Called in every frame of a drag, also when the pointer rests.
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*moved*/) {}
    virtual void OnDragEnd() {}
    /// Whether the control used the wheel's turn. Up is positive.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace rz
