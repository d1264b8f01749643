#pragma once

#include "platform/scene/Component.h"

namespace rz {

/// Shows the lower part of the sprite of its object's `MeshRenderer`, so that a round sprite fills up from below.
class CircularProgressBar final : public Component {
public:
    [[nodiscard]] float Progress() const { return _Progress; }
    /// From 0 to 1.
    void SetProgress(float progress);

private:
    void UpdateMesh();

    float _Progress = 0;
};

}  // namespace rz
