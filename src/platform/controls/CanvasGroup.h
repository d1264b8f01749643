#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace rz {

class Painter;

/// Makes an element and everything in it translucent, and can ease it in whenever it is shown.
class CanvasGroup final : public Component {
public:
    float Alpha = 1;
    /// How long the group takes to fade in; 0 shows it at once.
    float EntranceSeconds = 0;
    /// Where the group slides in from, in canvas units with y down. Only the picture moves, not what can be pressed.
    Vec2 EntranceOffset;

    /// Fades the painter and returns how far the group is drawn from its place.
    Vec2 Apply(Painter& painter) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    double _ShownAt = 0;
};

}  // namespace rz
