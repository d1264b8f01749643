#pragma once

#include "foundation/binding/LiveBindingBase.h"

namespace rz {

class Button;
class CanvasGroup;
class Image;
class Text;

/// Shows a flag. It starts out as false, so by default its object is hidden until the node says otherwise.
class LiveBindingBoolean final : public LiveBindingBase, public IVisibilityBinding {
public:
    bool ControlsIsActive = true;
    /// Reverses showing and hiding, and nothing else.
    bool Negate = false;

    bool ControlsImageColor = false;
    Color TrueImageColor, FalseImageColor;
    bool ControlsImage = false;
    const Sprite* TrueImage = nullptr;
    const Sprite* FalseImage = nullptr;

    bool ControlsButton = false;
    bool ButtonNegate = false;

    bool ControlsText = false;
    /// The two texts are keys of the table "Strings".
    bool TranslateText = false;
    std::string TrueText = "True";
    std::string FalseText = "False";
    bool ControlsTextColor = false;
    Color TrueTextColor, FalseTextColor;

    bool ControlsCanvasGroup = false;
    float TrueAlpha = 1;
    float FalseAlpha = 0.65f;

    [[nodiscard]] bool ControlsVisibility() const override { return ControlsIsActive; }

private:
    void Register(NodePath path) override;
    void Deregister(NodePath path) override;
    void OnBoolChange(bool newValue);

    Handle<Image> ImageComponent;
    Handle<Text> TextComponent;
    Handle<CanvasGroup> CanvasGroupComponent;
    Handle<Button> ButtonComponent;
};

}  // namespace rz
