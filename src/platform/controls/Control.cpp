/*
 * Ties a control to its element and reads whether it is pressed or hovered from the shared
 * PointerRouter, so it keeps no such state itself.
 */
#include "platform/controls/Control.h"

#include "platform/controls/Element.h"
#include "platform/controls/Painter.h"
#include "platform/controls/PointerRouter.h"
#include "platform/scene/SceneObject.h"

namespace rz {
namespace {

constexpr float DISABLED_ALPHA = 0.4f;

}  // namespace

void Control::OnCreate() {
    Graphic::OnCreate();
    // Element paints and picks through this raw pointer, so OnDestroy has to clear it.
    Element()._Control = this;
}

void Control::OnDestroy() {
    // The name is qualified because the inherited Element() hides the type inside this class.
    if (auto* element = Object().Find<rz::Element>()) element->_Control = nullptr;
    Graphic::OnDestroy();
}

bool Control::IsPressed() const {
    return PointerRouter::Instance().Pressed() == this;
}

bool Control::IsHovered() const {
    return PointerRouter::Instance().Hovered() == this;
}

Vec2 Control::ApplyLook(Painter& painter) const {
    if (!Interactable) painter.Fade(DISABLED_ALPHA);
    return {};
}

}  // namespace rz
