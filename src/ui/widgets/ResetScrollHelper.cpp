/*
 * Converts the stored position, which counts from the top, into the scroll view's own, which
 * counts from the bottom; without a scroll view nothing happens.
 */
#include "ui/widgets/ResetScrollHelper.h"

#include "platform/controls/ScrollView.h"
#include "platform/scene/SceneObject.h"

namespace rz {

void ResetScrollHelper::Reset() {
    if (auto* view = Object().Find<ScrollView>())
        view->SetNormalizedPosition({NormalizedPositionX, 1 - NormalizedPositionY});
}

void ResetScrollHelper::OnEnable() {
    if (ResetOnEnable) Reset();
}

void ResetScrollHelper::OnStart() {
    if (ResetOnStart) Reset();
}

}  // namespace rz
