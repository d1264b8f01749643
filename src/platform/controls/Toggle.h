#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/ControlColors.h"

namespace rz {

/// A switch whose knob slides between off and on.
class Toggle final : public Button {
public:
    ControlColors Colors;
    bool IsOn = false;
    /// Off when someone else decides the state: a click then only asks for the change.
    bool FlipsOnClick = true;

    void OnClick(Vec2 point) override;
    void Paint(Painter& painter, const Box& box) override;

protected:
    void OnDisable() override { _Knob.reset(); }

private:
    /// From 0 (off) to 1 (on). None until the switch is seen, so that it does not slide as its dialog opens.
    std::optional<float> _Knob;
};

}  // namespace rz
