/*
 * Registers itself with the element of its object, whose Paint then calls Apply to fade and shift
 * everything it draws.
 */
#include "platform/controls/CanvasGroup.h"

#include "platform/controls/Element.h"
#include "platform/controls/Painter.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Time.h"

namespace rz {

void CanvasGroup::OnCreate() {
    Object().Require<Element>()._Group = this;
}

void CanvasGroup::OnEnable() {
    _ShownAt = Time::RealTime();
}

void CanvasGroup::OnDestroy() {
    if (auto* element = Object().Find<Element>()) element->_Group = nullptr;
}

Vec2 CanvasGroup::Apply(Painter& painter) const {
    const auto elapsed = static_cast<float>(Time::RealTime() - _ShownAt);
    // With EntranceSeconds at 0 the comparison fails, so nothing is divided by zero. Halfway
    // through, left is 0.5 and eased 0.125: seven eighths of Alpha, an eighth of the offset.
    const float left = elapsed < EntranceSeconds ? 1 - elapsed / EntranceSeconds : 0;
    const float eased = left * left * left;
    painter.Fade(std::clamp(Alpha, 0.0f, 1.0f) * (1 - eased));
    return EntranceOffset * eased;
}

}  // namespace rz
