#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace rz {

/// Keeps its element, which must be stacked on one that fills the screen, clear of notches and system bars.
class SafeAreaPadding final : public Component {
public:
    void Refresh();
    void ApplySafeArea(Rect area);
    [[nodiscard]] static Rect GetSafeArea();

private:
    void OnCreate() override { Refresh(); }
    void OnFrame() override { Refresh(); }

    Rect LastSafeArea;
};

}  // namespace rz
