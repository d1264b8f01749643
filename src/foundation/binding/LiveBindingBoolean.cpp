/*
 * Applies one flag to whichever controls of the widget's object are switched on by its settings.
 * Registering looks those controls up, shows the false state and then subscribes OnBoolChange to
 * the node, which calls it with new values.
 */
#include "foundation/binding/LiveBindingBoolean.h"

#include "foundation/text/DisplayText.h"
#include "foundation/translation/Trans.h"
#include "platform/controls/Button.h"
#include "platform/controls/CanvasGroup.h"
#include "platform/controls/Image.h"
#include "platform/controls/Text.h"

namespace rz {

void LiveBindingBoolean::Register(NodePath path) {
    ImageComponent = FindIf<Image>(ControlsImageColor || ControlsImage);
    // Found if either text flag is set, so OnBoolChange has to test each flag again before it
    // writes.
    TextComponent = FindIf<Text>(ControlsText || ControlsTextColor);
    CanvasGroupComponent = FindIf<CanvasGroup>(ControlsCanvasGroup);
    ButtonComponent = FindIf<Button>(ControlsButton);
    // Applied before subscribing, so that a value delivered by the node is not overwritten by this
    // starting state.
    OnBoolChange(false);
    LiveBindingManager::Instance()->RegisterLiveBinding(
        path, OnLiveBindingHandler<bool>::Bind<&LiveBindingBoolean::OnBoolChange>(this));
}

void LiveBindingBoolean::Deregister(NodePath path) {
    LiveBindingManager::Instance()->DeregisterLiveBinding(
        path, OnLiveBindingHandler<bool>::Bind<&LiveBindingBoolean::OnBoolChange>(this));
}

void LiveBindingBoolean::OnBoolChange(bool newValue) {
    if (ImageComponent) {
        if (ControlsImageColor) ImageComponent->Tint = newValue ? TrueImageColor : FalseImageColor;
        const Sprite* sprite = newValue ? TrueImage : FalseImage;
        // A state without a sprite leaves the image showing what it had.
        if (ControlsImage && sprite) ImageComponent->Sprite = sprite;
    }
    if (TextComponent && ControlsText) {
        const std::string& text = newValue ? TrueText : FalseText;
        TextComponent->SetContent(Helper::ParseUnicodeChars(TranslateText ? Trans::Translate("Strings", text) : text));
    }
    if (TextComponent && ControlsTextColor) TextComponent->Tint = newValue ? TrueTextColor : FalseTextColor;
    if (CanvasGroupComponent) CanvasGroupComponent->Alpha = newValue ? TrueAlpha : FalseAlpha;
    // The inequality flips the flag when negated: true with ButtonNegate set gives false, and
    // false gives true.
    if (ButtonComponent) ButtonComponent->Interactable = newValue != ButtonNegate;
    if (ControlsIsActive) Object().SetActive(newValue != Negate);
}

}  // namespace rz
