#pragma once

#include "foundation/binding/LiveBindingBase.h"

namespace rz {

class InputField;
class Text;

struct StringBindingAction {
    /// Compared without regard to case.
    std::string String;
    std::string Text;
};

/// Shows a text, or what a table replaces it with.
class LiveBindingString final : public LiveBindingBase {
public:
    std::vector<StringBindingAction> StringToText;
    bool ControlsText = true;
    bool ControlsInputField = false;

private:
    void Register(NodePath path) override;
    void Deregister(NodePath path) override;
    void OnStringChange(const std::optional<std::string>& newValue);

    Handle<Text> TextComponent;
    Handle<InputField> InputComponent;
};

}  // namespace rz
