#pragma once

#include <string>

#include "platform/scene/SceneObject.h"
#include "ui/widgets/ButtonGuard.h"

namespace rz {

/// A lock that sits on its own toggle.
class ButtonLock final : public ButtonGuard {
public:
    /// Optional; shown only while unlocked.
    Handle<SceneObject> HintText;
    /// The toggle's glyph while locked, and while not.
    std::string TrueText{CLOSED_LOCK};
    std::string FalseText{OPEN_LOCK};

    void SetLocked(bool state) override {
        ButtonGuard::SetLocked(state);
        if (HintText) HintText->SetActive(!state);
    }

private:
    [[nodiscard]] SceneObject& Toggle() const override { return Object(); }
    [[nodiscard]] std::string_view Glyph() const override { return IsLocked() ? TrueText : FalseText; }
};

}  // namespace rz
