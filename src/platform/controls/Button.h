#pragma once

#include "platform/base/Event.h"
#include "platform/controls/Control.h"

namespace rz {

/// Makes its element, with everything in it, clickable.
class Button : public Control {
public:
    Event<> Clicked;
    /// Holding the button clicks it again and again.
    bool Repeats = false;
    /// The button looks the same in every state, as befits a backdrop or a slot that only sometimes acts.
    bool IsPlain = false;

    Vec2 ApplyLook(Painter& painter) const override;
    void OnPress(Vec2 point) override;
    void OnHold(float seconds) override;
    void OnClick(Vec2 point) override;

private:
    int _RepeatsSoFar = 0;
};

}  // namespace rz
