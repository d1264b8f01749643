#pragma once

#include <string_view>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace rz {

class Button;

/// Base of the locks: a toggle that must be opened before a dangerous button can be pressed. It locks again whenever
/// it is shown anew.
class ButtonGuard : public Component {
public:
    /// The guarded control, which has a button and an image.
    Handle<SceneObject> LockedButton;
    /// The colour of the guarded control while it is locked, and while it is not.
    Color TrueImageColor, FalseImageColor;

    [[nodiscard]] bool IsLocked() const { return _IsLocked; }
    virtual void SetLocked(bool state);

protected:
    static constexpr std::string_view CLOSED_LOCK = "\\uf023";
    static constexpr std::string_view OPEN_LOCK = "\\uf09c";

    /// The object of the toggle: a button with a text on or below it.
    [[nodiscard]] virtual SceneObject& Toggle() const = 0;
    /// What the toggle shows, with its escapes.
    [[nodiscard]] virtual std::string_view Glyph() const { return _IsLocked ? CLOSED_LOCK : OPEN_LOCK; }

private:
    void OnCreate() override;
    void OnEnable() override { SetLocked(true); }
    void OnDestroy() override;
    void Flip() { SetLocked(!_IsLocked); }

    bool _IsLocked = true;
    Handle<Button> _ToggleButton;
};

}  // namespace rz
