/*
 * Keeps one portal's registration with MagicManager in step with its pause flag and item, through
 * placing, loading, swapping and removal. LeaveNetwork and JoinNetwork both go by IsActive, so a
 * change runs in the order leave, change, join: leaving after the change could skip the removal
 * and keep a pointer to this portal in the network. Heat only switches an indicator here and does
 * not touch the registration.
 */
#include "economy/production/Portal.h"

#include "core/entities/GameEntity.h"
#include "core/islands/Island.h"
#include "core/save/GameManager.h"
#include "economy/production/MagicManager.h"
#include "foundation/json/JsonMembers.h"
#include "platform/base/Error.h"
#include "ui/indicators/IndicatorHandler.h"

namespace rz {
namespace {

constexpr float SAVE_DELAY = 0.2f;

}  // namespace

// A portal that is not on a field yet counts as needing no heat, and so as heated.
bool Portal::NeedsHeat() const {
    return Field && Island()->Region() == EnumRegion::Northern;
}

bool Portal::IsHeated() const {
    return !NeedsHeat() || Field->HasEffect(EnumFieldFlag::Heated);
}

void Portal::JoinNetwork() {
    if (IsActive()) MagicManager::Instance()->AddPortal(this);
    Indicate(EnumIndicator::Paused, !IsActive());
    if (IndicatorHandler) IndicatorHandler->IndicateCustom(IsActive() ? TeleportedItem.Icon() : nullptr, IsActive());
}

void Portal::LeaveNetwork() {
    if (IsActive()) MagicManager::Instance()->RemovePortal(this);
}

void Portal::SetPause(bool isPaused) {
    LeaveNetwork();
    IsPaused = isPaused;
    JoinNetwork();
}

void Portal::ChangeTeleportedItem(const AnyItem& item) {
    LeaveNetwork();
    TeleportedItem = item;
    JoinNetwork();
    ShowResourcesMissing(false);
    GameManager::OnPlayerAction(SAVE_DELAY);
}

void Portal::SwapDirection() {
    if (!OtherDirection) return;
    // Clearing the field destroys this component, so what the successor needs is copied to locals
    // first and no member is touched afterwards.
    GridField& field = *Field;
    const rz::GameEntityData* successor = OtherDirection;
    const AnyItem item = TeleportedItem;
    const bool wasPaused = IsPaused;

    field.Clear();
    Portal& swapped = Required(field.Island->Build(&field, successor)->TryGetComponent<Portal>(), "portal to swap to");
    // Set before the item, so that the joining inside ChangeTeleportedItem already sees the pause
    // and leaves a paused portal out.
    swapped.IsPaused = wasPaused;
    swapped.ChangeTeleportedItem(item);
}

void Portal::WakeUp() {
    if (NeedsHeat()) Indicate(EnumIndicator::Frozen, !IsHeated());
}

void Portal::ShowResourcesMissing(bool missing) {
    Indicate(EnumIndicator::ResourcesMissing, missing);
}

void Portal::ReadyInGrid(GridField* field) {
    GameComponent::ReadyInGrid(field);
    if (NeedsHeat()) field->OnEffectsChanged.Subscribe<&Portal::WakeUp>(this);
    WakeUp();
    JoinNetwork();
}

void Portal::RemoveFromGrid(GridField* field) {
    LeaveNetwork();
    field->OnEffectsChanged.Unsubscribe<&Portal::WakeUp>(this);
    GameComponent::RemoveFromGrid(field);
}

bool Portal::HasState() const {
    return TeleportedItem.IsSet() || IsPaused;
}

void Portal::WriteAsJson(JsonWriter& writer) const {
    if (IsPaused) WritePropertyNameAndValue(writer, "IsPaused", true);
    if (TeleportedItem.IsSet()) WritePropertyNameAndObject(writer, "TeleportedItem", TeleportedItem);
}

void Portal::LoadFromJson(const JsonValue& json) {
    // The pause comes before the item, so a paused portal does not join the network in between.
    SetPause(AsValue(json, "IsPaused", false));
    if (AnyItem item; TryPopulateObject(json, "TeleportedItem", item)) ChangeTeleportedItem(item);
    WakeUp();
}

}  // namespace rz
