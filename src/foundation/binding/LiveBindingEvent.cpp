/*
 * Connects the events of a button, an input field or a slider to the commands of a binding node.
 * Register finds the controls that the flags ask for and subscribes the Fire methods, and
 * Deregister takes them off again. Each Fire method looks the node up by its path at that moment,
 * so a command installed after Register still runs.
 */
#include "foundation/binding/LiveBindingEvent.h"

#include "foundation/SceneOperations.h"
#include "platform/controls/Button.h"
#include "platform/controls/InputField.h"
#include "platform/controls/Slider.h"
#include "platform/system/Log.h"

namespace rz {

template <class Control>
Control* LiveBindingEvent::FindOrComplain(bool isWanted, std::string_view kind) const {
    // Register subscribes to the button and the slider on a non-null result alone, so FindIf has
    // to give null for a control that is not wanted.
    auto* control = FindIf<Control>(isWanted);
    if (isWanted && !control) Log::Error("Did not found {} on {} to register event!", kind, NameWithFullPath(Object()));
    return control;
}

void LiveBindingEvent::Register(NodePath /*path*/) {
    ButtonComponent = FindOrComplain<Button>(FireOnClick, "Button");
    InputComponent = FindOrComplain<InputField>(FireOnValueChanged || FireOnSubmit, "Input");
    SliderComponent = FindOrComplain<Slider>(FireOnSlideValueChanged, "Slider");

    if (ButtonComponent) ButtonComponent->Clicked.Subscribe<&LiveBindingEvent::FireEvent>(this);
    // One handle serves two flags, so each flag is tested again here.
    if (InputComponent && FireOnValueChanged)
        InputComponent->ContentChanged.Subscribe<&LiveBindingEvent::FireEventWithStringParameter>(this);
    if (InputComponent && FireOnSubmit)
        InputComponent->EditingEnded.Subscribe<&LiveBindingEvent::FireEventWithoutStringParameter>(this);
    if (SliderComponent) SliderComponent->ValueChanged.Subscribe<&LiveBindingEvent::FireEventWithFloatParameter>(this);
}

void LiveBindingEvent::Deregister(NodePath /*path*/) {
    if (ButtonComponent) ButtonComponent->Clicked.Unsubscribe<&LiveBindingEvent::FireEvent>(this);
    if (InputComponent) {
        // Both are removed whatever the flags say, so a flag changed since Register leaves no
        // subscription behind.
        InputComponent->ContentChanged.Unsubscribe<&LiveBindingEvent::FireEventWithStringParameter>(this);
        InputComponent->EditingEnded.Unsubscribe<&LiveBindingEvent::FireEventWithoutStringParameter>(this);
    }
    if (SliderComponent)
        SliderComponent->ValueChanged.Unsubscribe<&LiveBindingEvent::FireEventWithFloatParameter>(this);
}

void LiveBindingEvent::FireEvent() {
    if (FireGlobalOnClick) OnClick.Raise();
    Node().InvokeEvent();
}

void LiveBindingEvent::FireEventWithoutStringParameter() {
    Node().InvokeEvent();
}

void LiveBindingEvent::FireEventWithStringParameter(const std::string& parameter) {
    Node().InvokeEventWithStringParameter(parameter);
}

void LiveBindingEvent::FireEventWithFloatParameter(float parameter) {
    Node().InvokeEventWithFloatParameter(parameter);
    // The int is rounded: 2.7 arrives as 2.7 and then as 3. The node is looked up anew, so an int
    // command installed by the float command already runs here.
    Node().InvokeEventWithIntParameter(RoundToInt(parameter));
}

}  // namespace rz
