#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace rz {

/// A developer aid: where the developer panel is unlocked, the S key saves what the camera sees to the desktop.
class Screenshotter final : public Component {
public:
    /// The size of the picture, in pixels.
    Vec2i renderTexture{1920, 1080};

    /// A second picture on the same day replaces the first. A failure is only logged.
    void TakeScreenshot() const;

private:
    void OnFrame() override;
};

}  // namespace rz
