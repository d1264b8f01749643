#pragma once

#include "platform/scene/SceneObject.h"
#include "ui/widgets/ButtonGuard.h"

namespace rz {

/// A lock that sits on an object around its toggle and the guarded button.
class ButtonLockWrapper final : public ButtonGuard {
public:
    Handle<SceneObject> UnlockButton;
    /// The toggle and the guarded button take turns, so that they can share one place.
    bool Inplace = false;

    void SetLocked(bool state) override {
        ButtonGuard::SetLocked(state);
        if (!Inplace) return;
        UnlockButton->SetActive(state);
        LockedButton->SetActive(!state);
    }

private:
    [[nodiscard]] SceneObject& Toggle() const override { return *UnlockButton; }
};

}  // namespace rz
