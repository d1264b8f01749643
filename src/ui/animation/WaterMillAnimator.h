#pragma once

#include "core/entities/GameComponent.h"

namespace rz {

class SceneObject;

/// Turns a water mill's wheel the way the river under it flows.
class WaterMillAnimator final : public GameComponent {
public:
    /// Gives a dormant entity this component and its two wheels.
    static WaterMillAnimator& Assemble(SceneObject& entity);

    SceneObject* HorizontalWheel = nullptr;
    SceneObject* VerticalWheel = nullptr;

    void ReadyInGrid(GridField* field) override;

private:
    void OnEnable() override;
    void InitAnimation();
    bool IsVertical() const;
    bool IsTopToDown() const;
    bool IsLeftToRight() const;
};

}  // namespace rz
