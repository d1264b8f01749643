#pragma once

#include "foundation/binding/LiveBindingBase.h"

namespace rz {

class Button;
class InputField;
class Slider;

/// The way from the interface back to the game: fires the commands of its node when the player uses the control of its
/// object. The handler that runs is the one installed at that moment.
class LiveBindingEvent final : public LiveBindingBase {
public:
    /// Raised before the command of a click, for the click sound.
    static inline Event<> OnClick;

    bool FireOnClick = true;
    bool FireGlobalOnClick = true;
    /// Every edit of the input field fires the text command.
    bool FireOnValueChanged = false;
    /// The end of editing fires the plain command.
    bool FireOnSubmit = false;
    /// Every move of the slider fires the float command and then the int command.
    bool FireOnSlideValueChanged = false;

private:
    void Register(NodePath path) override;
    void Deregister(NodePath path) override;

    template <class Control>
    [[nodiscard]] Control* FindOrComplain(bool isWanted, std::string_view kind) const;
    [[nodiscard]] LiveBindingNode& Node() const { return LiveBindingManager::T(RegisteredPath()); }

    void FireEvent();
    void FireEventWithoutStringParameter();
    void FireEventWithStringParameter(const std::string& parameter);
    void FireEventWithFloatParameter(float parameter);

    Handle<Button> ButtonComponent;
    Handle<Slider> SliderComponent;
    Handle<InputField> InputComponent;
};

}  // namespace rz
