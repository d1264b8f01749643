/*
 * Fills the selection panel for a timed component: cooldown only for one outside the grid, live
 * progress and the pause switch for one standing in it.
 */
#include <algorithm>

#include "core/entities/GameTimeComponent.h"
#include "foundation/Helper.h"
#include "foundation/binding/LiveBindingNode.h"
#include "ui/selection/FieldPanelHandler.h"

namespace rz {

void GameTimeComponent::UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) {
    handler.canBePaused = true;
    handler.hasProgress = true;
    handler.time = Helper::SecondsToTimeString(static_cast<float>(Cooldown));
    if (!IsReadyInGrid()) return;

    const bool isAlone = handler.selectedFields.size() == 1;
    // With several fields selected there is no common progress, so it shows 0 and the time stays
    // the full cooldown.
    handler.progress = isAlone ? Timer.ExecutionProgress() : 0;
    if (isAlone && Timer.IsActive()) handler.time = Helper::SecondsToTimeString(Timer.SecondsToNextExecution());

    const std::vector<GameTimeComponent*> components = handler.SelectedComponents<GameTimeComponent>();
    handler.isPaused = std::ranges::any_of(components, &GameTimeComponent::IsPausedByHand);
    // Holds handles instead of pointers, as a component may be gone by the time the event fires.
    handler.nodeSelection->UpdateEvent(
        [selected = std::vector<Handle<GameTimeComponent>>(components.begin(), components.end())] {
            for (GameTimeComponent* timed : selected) {
                if (timed) timed->OnPause();
            }
        },
        "OnPause");
}

}  // namespace rz
