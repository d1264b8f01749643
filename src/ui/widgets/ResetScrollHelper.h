#pragma once

#include "platform/scene/Component.h"

namespace rz {

/// Puts the scroll view of its object back to a fixed position, so that a dialog always opens at its top.
class ResetScrollHelper final : public Component {
public:
    bool ResetOnEnable = true;
    bool ResetOnStart = false;
    /// From 0 at the left to 1 at the right.
    float NormalizedPositionX = 0;
    /// From 0 at the top to 1 at the bottom.
    float NormalizedPositionY = 0;

    void Reset();

private:
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace rz
