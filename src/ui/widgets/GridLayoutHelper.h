#pragma once

#include "platform/scene/Component.h"

namespace rz {

/// Widens the cells of its grid, once, so that whole columns fill the width.
class GridLayoutHelper final : public Component {
public:
    bool KeepAspectRatio = true;

private:
    void OnStart() override;
};

}  // namespace rz
