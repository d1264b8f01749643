/*
 * Declares a widget that passes one number to several kinds of target, each chosen by its own flag
 * and independent of the others.
 */
#pragma once

#include "foundation/binding/LiveBindingBase.h"

namespace rz {

class CanvasGroup;
class Element;
class Image;
class Slider;
class Text;

/// Shows a number as a text, a bar, a transparency or a place.
class LiveBindingFloat final : public LiveBindingBase {
public:
    bool ControlsSlider = false;
    bool ControlsCanvasGroup = false;
    bool ControlsText = false;
    // Used for the text alone; the other targets take the raw number.
    std::string Format = "N2";
    bool ControlsFillAmount = false;
    // Read on every change, while the flags for controls are read in Register.
    bool ControlsPositionX = false;
    bool ControlsPositionY = false;
    bool ControlsAnchorMaxY = false;

private:
    void Register(NodePath path) override;
    void Deregister(NodePath path) override;
    void OnFloatChange(float newValue);

    Handle<Slider> SliderComponent;
    Handle<CanvasGroup> CanvasGroupComponent;
    Handle<Text> TextComponent;
    Handle<Image> ImageComponent;
    Handle<Element> ElementComponent;
};

}  // namespace rz
