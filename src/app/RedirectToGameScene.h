#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"

namespace rz {

/// The start-up scene: it lets the window show its first frame and then opens the main scene.
class RedirectToGameScene final : public Component {
public:
    /// Set, and the application asked to quit, when the main scene cannot be opened. There is no error dialog yet.
    std::optional<std::string> Failure;

private:
    void OnCreate() override;
    void OnStart() override;

    Routine OpenMainScene();
};

}  // namespace rz
