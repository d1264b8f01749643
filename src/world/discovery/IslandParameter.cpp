/*
 * Steps a number up and down through callbacks and books each step in the manager's shared
 * SpentCartography. The bound buttons call Inc and Dec, which ask IncAllowed and DecAllowed again,
 * so a click that comes too late changes nothing.
 */
#include "world/discovery/IslandParameter.h"

#include "foundation/binding/LiveBindingNode.h"
#include "world/discovery/IslandSearchManager.h"

namespace rz {
namespace {

/// Ends the case in which two free steps undo each other.
constexpr int MAX_RESET_STEPS = 100;

IslandSearchManager& Search() {
    return *IslandSearchManager::Instance();
}

}  // namespace

bool IslandParameter::IncAllowed() const {
    // The order matters: the callbacks may read Settings, and a price is not asked for beyond the
    // limit.
    return Search().Settings && CanInc() && !IsOnIncLimit() && Search().CanSpent(IncCost());
}

bool IslandParameter::DecAllowed() const {
    return Search().Settings && CanDec() && !IsOnDecLimit() && Search().CanSpent(DecCost());
}

void IslandParameter::Inc() {
    if (!IncAllowed()) return;
    // The cost is read before OnInc, because it may depend on the value that OnInc changes.
    Search().SpentCartography += IncCost();
    OnInc();
}

void IslandParameter::Dec() {
    if (!DecAllowed()) return;
    Search().SpentCartography += DecCost();
    OnDec();
}

void IslandParameter::Reset(IslandParameter& parameter) {
    for (int step = 0; step < MAX_RESET_STEPS; ++step) {
        // A free step may lead on to a refund, so it is taken unless the other direction has one at once.
        const bool decRefunds = parameter.DecAllowed() && parameter.DecCost() < 0;
        const bool incRefunds = parameter.IncAllowed() && parameter.IncCost() < 0;
        const bool decIsFree = parameter.DecAllowed() && parameter.DecCost() == 0;
        const bool incIsFree = parameter.IncAllowed() && parameter.IncCost() == 0;
        // Take mountains with base 2, reduction 1 and count 0: the step up to 1 is free. At 1 the
        // step down is free too, but the step up refunds 1 and wins. At 2 both directions cost 1,
        // so the loop ends.
        if (decRefunds || (decIsFree && !incRefunds)) {
            parameter.Dec();
        } else if (incRefunds || incIsFree) {
            parameter.Inc();
        } else {
            return;
        }
    }
}

void IslandParameter::UpdateLiveBindings(LiveBindingNode& node) {
    node.UpdateBool(DecAllowed(), "CanDec")
        .UpdateEvent([this] { Dec(); }, "OnDec")
        .UpdateString(IsOnDecLimit() ? "-" : std::to_string(DecCost()), "DecCost")
        .UpdateBool(IncAllowed(), "CanInc")
        .UpdateEvent([this] { Inc(); }, "OnInc")
        .UpdateString(IsOnIncLimit() ? "-" : std::to_string(IncCost()), "IncCost")
        .UpdateString(ValueText(), "ValueText");
}

}  // namespace rz
