#pragma once

#include "platform/base/Color.h"

namespace rz {

/// The shape and trim of a panel, in canvas units.
struct PanelLook {
    /// More than half the shorter side makes a pill or a circle.
    float Radius = 0;
    float BorderWidth = 0;
    Color BorderColor;
    /// How far a soft shadow spreads.
    float Shadow = 0;
    /// How much darker the panel is at the bottom than at the top, from 0 to 1.
    float Shade = 0;

    static PanelLook Round() { return {10000, 0, {}, 0, 0}; }
};

}  // namespace rz
