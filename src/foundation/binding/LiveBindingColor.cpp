/*
 * Tints the text, the image or both on the widget's object with the colour its node delivers.
 * Registering finds the wanted controls before subscribing, since the handler skips those that are
 * null.
 */
#include "foundation/binding/LiveBindingColor.h"

#include "platform/controls/Image.h"
#include "platform/controls/Text.h"

namespace rz {

void LiveBindingColor::Register(NodePath path) {
    TextComponent = FindIf<Text>(ControlsTextColor);
    ImageComponent = FindIf<Image>(ControlsImageColor);
    // No starting colour is applied, so the controls keep their own tint until a value arrives.
    LiveBindingManager::Instance()->RegisterLiveBinding(
        path, OnLiveBindingHandler<Color>::Bind<&LiveBindingColor::OnColorChange>(this));
}

void LiveBindingColor::Deregister(NodePath path) {
    LiveBindingManager::Instance()->DeregisterLiveBinding(
        path, OnLiveBindingHandler<Color>::Bind<&LiveBindingColor::OnColorChange>(this));
}

void LiveBindingColor::OnColorChange(Color newValue) {
    if (TextComponent) TextComponent->Tint = newValue;
    if (ImageComponent) ImageComponent->Tint = newValue;
}

}  // namespace rz
