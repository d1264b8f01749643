/*
 * Wires the toggle to Flip and applies the lock state to tint, button and glyph in SetLocked.
 */
#include "ui/widgets/ButtonGuard.h"

#include "foundation/text/DisplayText.h"
#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/controls/Text.h"
#include "platform/scene/SceneObject.h"

namespace rz {

void ButtonGuard::OnCreate() {
    _ToggleButton = &Toggle().Require<Button>();
    _ToggleButton->Clicked.Subscribe<&ButtonGuard::Flip>(this);
}

void ButtonGuard::OnDestroy() {
    // The handle is empty if OnCreate never got a button.
    if (_ToggleButton) _ToggleButton->Clicked.Unsubscribe<&ButtonGuard::Flip>(this);
}

void ButtonGuard::SetLocked(bool state) {
    // Set first, because Glyph reads the state further down.
    _IsLocked = state;
    LockedButton->Require<Image>().Tint = state ? TrueImageColor : FalseImageColor;
    LockedButton->Require<Button>().Interactable = !state;
    Required(Toggle().FindInTree<Text>(), "text on the lock").SetContent(Helper::ParseUnicodeChars(Glyph()));
}

}  // namespace rz
