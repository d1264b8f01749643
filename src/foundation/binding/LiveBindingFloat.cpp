/*
 * Hands one number from a node to each control or coordinate that the flags select. Register looks
 * up the controls and then subscribes OnFloatChange, which does the writing; Deregister ends the
 * subscription and leaves the controls as they are.
 */
#include "foundation/binding/LiveBindingFloat.h"

#include "foundation/text/CompositeFormat.h"
#include "platform/controls/CanvasGroup.h"
#include "platform/controls/Element.h"
#include "platform/controls/Image.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Text.h"
#include "platform/system/Log.h"

namespace rz {

void LiveBindingFloat::Register(NodePath path) {
    SliderComponent = FindIf<Slider>(ControlsSlider);
    CanvasGroupComponent = FindIf<CanvasGroup>(ControlsCanvasGroup);
    TextComponent = FindIf<Text>(ControlsText);
    ImageComponent = FindIf<Image>(ControlsFillAmount);
    ElementComponent = FindIf<Element>(ControlsAnchorMaxY);
    // Subscribing comes last because it replays the node's last value at once, and OnFloatChange
    // would skip a control not yet found.
    LiveBindingManager::Instance()->RegisterLiveBindingFloat(
        path, OnLiveBindingHandler<float>::Bind<&LiveBindingFloat::OnFloatChange>(this));
}

void LiveBindingFloat::Deregister(NodePath path) {
    LiveBindingManager::Instance()->DeregisterLiveBindingFloat(
        path, OnLiveBindingHandler<float>::Bind<&LiveBindingFloat::OnFloatChange>(this));
}

void LiveBindingFloat::OnFloatChange(float newValue) {
    // NaN stops here, so all targets keep their former value.
    if (std::isnan(newValue)) return Log::Warning("OnFloatChange for {} is NaN!", RegisteredPathText());
    if (SliderComponent) SliderComponent->Value = newValue;
    if (CanvasGroupComponent) CanvasGroupComponent->Alpha = newValue;
    if (TextComponent) TextComponent->SetContent(FormatValue(newValue, Format));
    if (ImageComponent) ImageComponent->FillAmount = newValue;
    // A position needs no control, so the flag itself is tested.
    if (ControlsPositionX) Object().LocalPosition.x = newValue;
    if (ControlsPositionY) Object().LocalPosition.y = newValue;
    if (ElementComponent) ElementComponent->EditRules().AnchorMax.y = newValue;
}

}  // namespace rz
