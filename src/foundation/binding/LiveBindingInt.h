/*
 * Declares a widget that shows a whole number, together with the four row types that pair a number
 * with a text, a colour, a sprite or a flag.
 */
#pragma once

#include "foundation/binding/LiveBindingBase.h"

namespace rz {

class Button;
class Image;
class Slider;
class Text;

struct IntBindingAction {
    int Value = 0;
    std::string Text;
};

struct IntBindingActionColor {
    int Value = 0;
    // The rz:: is needed because the member bears the name of its type, which it hides inside the
    // struct.
    rz::Color Color;
};

struct IntBindingActionSprite {
    int Value = 0;
    const rz::Sprite* Sprite = nullptr;
};

struct IntBindingActionBool {
    int Value = 0;
    bool Bool = false;
};

/// Shows a whole number, as itself or through tables in which the first matching row counts.
class LiveBindingInt final : public LiveBindingBase {
public:
    bool ControlsText = true;
    std::vector<IntBindingAction> IntToText;

    bool ControlsSlider = false;
    // These three take effect only with ControlsSlider, and more than one may be on: the same
    // number then goes to each.
    bool SliderValue = false;
    bool SliderMax = false;
    bool SliderMin = false;

    bool ControlsImageColor = false;
    std::vector<IntBindingActionColor> IntToColor;
    // Shares the image with ControlsImageColor; both may be on.
    bool ControlsImage = false;
    std::vector<IntBindingActionSprite> IntToSprite;

    bool ControlsButton = false;
    std::vector<IntBindingActionBool> IntToBool;

private:
    void Register(NodePath path) override;
    void Deregister(NodePath path) override;
    void OnIntChange(int newValue);

    Handle<Slider> SliderComponent;
    Handle<Text> TextComponent;
    Handle<Image> ImageComponent;
    Handle<Button> ButtonComponent;
};

}  // namespace rz
