/*
 * Enters a graphic in its element's paint list when it is created and takes it out again when it
 * is destroyed.
 */
#include "platform/controls/Graphic.h"

#include "platform/controls/Element.h"
#include "platform/scene/SceneObject.h"

namespace rz {

Element& Graphic::Element() const {
    if (!_Element) _Element = &Object().Require<rz::Element>();
    return *_Element;
}

void Graphic::OnCreate() {
    auto& graphics = Element()._Graphics;
    graphics.insert(IsBackdrop() ? graphics.begin() : graphics.end(), this);
    InvalidateLayout();
}

void Graphic::OnDestroy() {
    // Looks the element up afresh, as it may already be gone.
    if (auto* element = Object().Find<rz::Element>()) std::erase(element->_Graphics, this);
}

void Graphic::InvalidateLayout() {
    if (_Element) _Element->Invalidate();
}

}  // namespace rz
