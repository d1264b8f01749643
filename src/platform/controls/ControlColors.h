#pragma once

#include "platform/base/Color.h"

namespace rz {

/// The colours of a control that draws itself.
struct ControlColors {
    Color Track{0.07f, 0.1f, 0.14f, 1};
    Color Accent{0, 0.84f, 0.96f, 1};
    /// Knobs, text and the scroll bar.
    Color Ink = Color::White();
};

}  // namespace rz
