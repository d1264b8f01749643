/*
 * Keeps the effects on the surrounding fields in step with whether the last cycle was paid. Each
 * cycle tries to pay, and the result goes through `SetEffect`, the one place that emits or
 * withdraws. Pausing and removal from the grid withdraw the effect too, but first remember whether
 * it was applied, so that resuming or placing the building again restores it without a second
 * payment. Changes in the paying storage wake the component through the subscriptions.
 */
#include "economy/production/EffectEmitterWithCost.h"

#include <utility>

#include "core/islands/Island.h"
#include "core/resources/InternalStorage.h"
#include "core/resources/ResourceStorage.h"
#include "economy/production/FieldEffects.h"
#include "foundation/json/JsonMembers.h"

namespace rz {

ResourceStorage& EffectEmitterWithCost::PayingStorage() const {
    return UsesIslandStorage ? *Island()->Storage : InternalStorage()->InputResources;
}

bool EffectEmitterWithCost::CanPay() const {
    return PayingStorage().CanPay(Consumes);
}

void EffectEmitterWithCost::SetEffect(bool apply) {
    // Only a change of state reaches the fields: a second paid cycle in a row emits nothing, and
    // an effect that is off is not withdrawn again.
    if (std::exchange(EffectIsApplied, apply) == apply) return;
    FieldEffects::Emit(*Field, Range, RangeCornerCutting, EmittedFlags, apply);
}

bool EffectEmitterWithCost::OnExecute() {
    // Thresholds count for the island storage only. `CanPay` ignores them, so it can be true where
    // this fails: with 10 in stock, a threshold of 8 and an upkeep of 5.
    const bool paid = PayingStorage().TryPay(Consumes, /*applyThreshold=*/UsesIslandStorage);
    SetEffect(paid);
    Indicate(EnumIndicator::ResourcesMissing, !paid);
    return paid;
}

void EffectEmitterWithCost::OnPause() {
    RangedComponent::OnPause();
    if (IsPaused()) {
        // Must be read before `SetEffect(false)` clears it.
        EffectWasAppliedBeforePause = EffectIsApplied;
        SetEffect(false);
    } else {
        // The interrupted cycle is paid for already.
        SetEffect(std::exchange(EffectWasAppliedBeforePause, false));
    }
}

void EffectEmitterWithCost::WakeUp() {
    RangedComponent::WakeUp();
    if (!UsesIslandStorage) UpdateIndicator();
}

void EffectEmitterWithCost::UpdateIndicator() {
    Indicate(EnumIndicator::ResourcesMissing, !EffectIsApplied && !CanPay());
}

void EffectEmitterWithCost::ReadyInGrid(GridField* field) {
    RangedComponent::ReadyInGrid(field);
    // After a move the effect returns at the new place at once, still covered by the cycle paid
    // before.
    if (!EffectWasAppliedBeforeRemoval) return;
    SetEffect(true);
    Indicate(EnumIndicator::ResourcesMissing, false);
}

void EffectEmitterWithCost::RemoveFromGrid(GridField* field) {
    // Remembered before the withdrawal, which has to happen while `Field` is still the old one.
    EffectWasAppliedBeforeRemoval = EffectIsApplied;
    SetEffect(false);
    RangedComponent::RemoveFromGrid(field);
}

void EffectEmitterWithCost::SubscribeToWakeUpEvents() {
    RangedComponent::SubscribeToWakeUpEvents();
    if (!UsesIslandStorage) {
        InternalStorage()->OnStorageChanged.Subscribe<&EffectEmitterWithCost::WakeUp>(this);
        return;
    }
    for (const ResourceItem item : Consumes) {
        PayingStorage().OnSpecificStorageChanged.Subscribe<&EffectEmitterWithCost::WakeUp>(item.Resource, this);
    }
}

void EffectEmitterWithCost::UnsubscribeFromWakeUpEvents() {
    RangedComponent::UnsubscribeFromWakeUpEvents();
    if (!UsesIslandStorage) {
        InternalStorage()->OnStorageChanged.Unsubscribe<&EffectEmitterWithCost::WakeUp>(this);
        return;
    }
    for (const ResourceItem item : Consumes) {
        PayingStorage().OnSpecificStorageChanged.Unsubscribe<&EffectEmitterWithCost::WakeUp>(item.Resource, this);
    }
}

bool EffectEmitterWithCost::HasState() const {
    // An applied effect is what loading assumes, so its absence is the state worth saving.
    return RangedComponent::HasState() || !EffectIsApplied || EffectWasAppliedBeforePause;
}

void EffectEmitterWithCost::WriteAsJson(JsonWriter& writer) const {
    RangedComponent::WriteAsJson(writer);
    if (!EffectIsApplied) WritePropertyNameAndValue(writer, "EffectIsApplied", false);
    if (EffectWasAppliedBeforePause) WritePropertyNameAndValue(writer, "EffectWasAppliedBeforePause", true);
}

void EffectEmitterWithCost::LoadFromJson(const JsonValue& json) {
    RangedComponent::LoadFromJson(json);
    EffectWasAppliedBeforePause = AsValue(json, "EffectWasAppliedBeforePause", false);
    // A paused emitter stays without effect here; `OnPause` restores it from the flag read above
    // when the pause ends.
    if (AsValue(json, "EffectIsApplied", true) && !IsPaused()) SetEffect(true);
    if (UsesIslandStorage) return;
    InternalStorage()->DisableIndicator = true;
    // No icon while the timer waits for its execution, even if the next upkeep is not in stock
    // yet.
    Indicate(EnumIndicator::ResourcesMissing, !EffectIsApplied && !Timer.IsWaitingForExecution() && !CanPay());
}

}  // namespace rz
