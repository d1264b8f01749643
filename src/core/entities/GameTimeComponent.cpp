/*
 * Keeps a component's work running in timed cycles and decides when its clock may count. A run
 * that succeeds arms the next; after one that fails the timer stays idle until `WakeUp` queues it.
 * Missing heat and the player's switch meet in `IsPaused`, whose answer goes to the component's
 * timer and on to its transporter's. `Field` has to be set while heat is asked about in the north.
 */
#include "core/entities/GameTimeComponent.h"

#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "economy/production/Transporter.h"
#include "foundation/json/JsonExtensions.h"

namespace rz {

void GameTimeComponent::OnCreate() {
    GameComponent::OnCreate();
    Timer.Duration = Cooldown;
    Timer.ExecuteOn<&GameTimeComponent::OnExecuteTimer>(this);
    if (!CooldownIsDynamic) Timer.Start();
}

void GameTimeComponent::OnDestroy() {
    // Set first, so that a cycle which destroys its own component finds it in `OnExecuteTimer` and
    // does not arm the timer again.
    HasLeft = true;
    GameComponent::OnDestroy();
    Timer.Stop();
}

void GameTimeComponent::OnExecuteTimer() {
    Timer.NoteRun();
    // A cycle can end in a new building on this very field.
    if (OnExecute() && !HasLeft) Timer.StartNextCycle();
}

void GameTimeComponent::ReadyInGrid(GridField* field) {
    // `NeedsHeat` reads this, and both the subscription and the wake-up below depend on its
    // answer.
    StandsInTheNorth = field->Island->Region() == EnumRegion::Northern;
    GameComponent::ReadyInGrid(field);
    SubscribeToWakeUpEvents();
    WakeUp();
}

void GameTimeComponent::RemoveFromGrid(GridField* field) {
    if (IsSubscribedToWakeUpEvents) UnsubscribeFromWakeUpEvents();
    if (Timer.IsWaitingForExecution()) Timer.Stop();
    GameComponent::RemoveFromGrid(field);
    // Cleared last: `UnsubscribeFromWakeUpEvents` must get the same answer from `NeedsHeat` as the
    // subscription did, or the handler would stay on the field's event.
    StandsInTheNorth = false;
}

void GameTimeComponent::SubscribeToWakeUpEvents() {
    IsSubscribedToWakeUpEvents = true;
    if (NeedsHeat()) Field->OnEffectsChanged.Subscribe<&GameTimeComponent::WakeUp>(this);
}

void GameTimeComponent::UnsubscribeFromWakeUpEvents() {
    IsSubscribedToWakeUpEvents = false;
    if (NeedsHeat()) Field->OnEffectsChanged.Unsubscribe<&GameTimeComponent::WakeUp>(this);
}

bool GameTimeComponent::IsHeated() const {
    return !NeedsHeat() || Field->HasEffect(EnumFieldFlag::Heated);
}

void GameTimeComponent::WakeUp() {
    // Goes first because it can lift the pause tested next, so the call that brings heat can also
    // queue the cycle.
    if (NeedsHeat()) ApplyHeat();
    if (!Timer.IsWaitingForExecution() && !Timer.IsPaused && IsSubscribedToWakeUpEvents) Timer.QueueAfterLastRun();
}

void GameTimeComponent::ApplyHeat() {
    Timer.SetPause(IsPaused());
    if (rz::Transporter* transporter = Transporter()) transporter->Timer.SetPause(Timer.IsPaused);
    Indicate(EnumIndicator::Frozen, !IsHeated());
}

void GameTimeComponent::OnPause() {
    IsPausedByHand = !IsPausedByHand;
    // Switching the hand pause off on an unheated northern field leaves the timer paused, since
    // `IsPaused` still holds for want of heat.
    Timer.SetPause(IsPaused());
    if (rz::Transporter* transporter = Transporter()) {
        transporter->IsPausedByHand = IsPausedByHand;
        transporter->Timer.SetPause(Timer.IsPaused);
    }
    Indicate(EnumIndicator::Paused, IsPausedByHand);
}

// Mirrors the conditions in `WriteAsJson`; change both together.
bool GameTimeComponent::HasState() const {
    return IsPausedByHand || Timer.IsPaused || Timer.IsWaitingForExecution() || CooldownIsDynamic;
}

void GameTimeComponent::WriteAsJson(JsonWriter& writer) const {
    if (IsPausedByHand) WritePropertyNameAndValue(writer, "IsPausedByHand", true);
    if (Timer.IsPaused || Timer.IsWaitingForExecution() || CooldownIsDynamic)
        WritePropertyNameAndObject(writer, "Timer", Timer);
}

void GameTimeComponent::LoadFromJson(const JsonValue& json) {
    IsPausedByHand = AsValue(json, "IsPausedByHand", false);
    Indicate(EnumIndicator::Paused, IsPausedByHand);

    // A save without a timer means that the component was asleep, so a timer already started must
    // not go on.
    if (!TryPopulateObject(json, "Timer", Timer)) Timer.Stop();
    // The content may have changed since the save was written: its cooldown and its need for heat hold.
    if (!CooldownIsDynamic) Timer.SetCooldown(Cooldown);
    if (NeedsHeat()) {
        Indicate(EnumIndicator::Frozen, !IsHeated());
    } else if (!IsPausedByHand) {
        // Lifts a saved pause that came from a need for heat which no longer exists.
        Timer.Resume();
    }
}

}  // namespace rz
