/*
 * Moves one spot through its cycle: Harvest or Deplete empties it, Seed starts its timer, and the
 * timer's OnExecute refills it. Changes of ripeness go through SetRipe, which keeps the owning
 * field's counts in step. Harvest and Refill then notify listeners through Tell, once the new
 * state is in place.
 */
#include "economy/production/Resource.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/clock/GameTimeManager.h"
#include "core/clock/Shortcuts.h"
#include "core/islands/GridField.h"
#include "economy/production/ResourceField.h"
#include "foundation/json/JsonMembers.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/RandomGenerator.h"
#include "ui/animation/AnimatorHelper.h"

namespace rz {

void Resource::OnCreate() {
    GameTimeComponent::OnCreate();
    RunCyclesAs<Resource>();
    CachedSpriteRenderer = Object().FindUpwards<SpriteRenderer>();
    cachedAnimatorHelper = Object().Find<AnimatorHelper>();
    // Crop is still null here, so nothing is counted yet; ResourceField::CreateSpot counts the
    // ripe spot after setting Crop and Index.
    SetRipe(true);
    CurrentHealth = MaxHealth;
    Timer.Stop();
    if (FlipRandomlyOnCreate && CachedSpriteRenderer) CachedSpriteRenderer->FlipX = RandomGenerator::Value() > 0.5f;
}

// Takes the head start back out of the timer's progress. With a Cooldown of 100 and a boost of 20,
// a timer at 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. A boost as long as the Cooldown would divide by
// zero, hence the early return.
float Resource::GrowthProgress() const {
    if (progressBoost >= Cooldown) return 1;
    const float headStart = static_cast<float>(progressBoost) / static_cast<float>(Cooldown);
    return (Timer.ExecutionProgress() - headStart) / (1 - headStart);
}

Vec2 Resource::Position() const {
    return Field->Position() + Object().LocalPosition;
}

// With 5 health, a strength of 3 leaves 2 health and no strength, while a strength of 8 uses the
// spot up and leaves 3. An exact match also uses it up.
bool Resource::Harvest(int& strength) {
    if (!IsRipe || strength <= 0) return false;
    if (strength < CurrentHealth) {
        CurrentHealth -= std::exchange(strength, 0);
        return false;
    }
    strength -= CurrentHealth;
    BecomeEmpty();
    Tell(GridField::SpotEvent::Depleted);
    return true;
}

void Resource::Deplete() {
    CurrentHealth = 0;
    BecomeEmpty();
}

void Resource::SetRipe(bool isRipe) {
    const bool changed = isRipe != IsRipe;
    // Must be set before Crop is told, because losing the oldest ripe spot makes the field scan
    // the IsRipe flags again.
    IsRipe = isRipe;
    if (Crop && changed) {
        if (isRipe) {
            Crop->SpotRipened(*this);
        } else {
            Crop->SpotStoppedBeingRipe(*this);
        }
    }
    if (!isRipe) MayBecomeUncultivated();
}

void Resource::Tell(GridField::SpotEvent which) {
    if (!Shortcuts::Enabled || !Crop) {
        SpotField->RaiseSpotEvent(which);
        return;
    }
    const std::uint32_t heard = Crop->SpotsHeard;
    if ((heard & static_cast<std::uint32_t>(which)) == 0) return;
    if (const std::uint32_t listener = GridField::SoleSpotListenerIn(heard, which)) {
        SpotListeners::At(listener)();
    } else {
        SpotField->RaiseSpotEvent(which);
    }
}

void Resource::MayBecomeUncultivated() {
    if (Crop) Crop->MayHaveUncultivatedSpot = true;
}

void Resource::BecomeEmpty() {
    // Comes before Seed, which ignores a spot that is still ripe.
    SetRipe(false);
    LastDepletedTick = GameTimeManager::CurrentTick;
    if (AutoSeed) Seed();
    UpdateSprite();
}

void Resource::Seed(int initialProgress) {
    if (!IsUncultivated()) return;
    progressBoost = initialProgress;
    Timer.Start(/*restartCooldown=*/true, std::nullopt, initialProgress);
    UpdateSprite();
}

void Resource::Refill() {
    if (IsRipe) return;
    SetRipe(true);
    CurrentHealth = MaxHealth;
    Tell(GridField::SpotEvent::Refilled);
    UpdateSprite();
}

bool Resource::OnExecute() {
    Refill();
    return false;
}

void Resource::WakeUp() {
    if (IsRipe) return;
    // Waking may pause the growth in the cold.
    GameTimeComponent::WakeUp();
    MayBecomeUncultivated();
}

void Resource::OnPause() {
    GameTimeComponent::OnPause();
    MayBecomeUncultivated();
}

void Resource::ReadyInGrid(GridField* field) {
    SpotField = field;
    GameTimeComponent::ReadyInGrid(field);
}

void Resource::RemoveFromGrid(GridField* field) {
    GameTimeComponent::RemoveFromGrid(field);
    SpotField = nullptr;
    MayBecomeUncultivated();
}

bool Resource::HasState() const {
    return GameTimeComponent::HasState() || CurrentHealth != MaxHealth || !IsRipe;
}

void Resource::WriteAsJson(JsonWriter& writer) const {
    GameTimeComponent::WriteAsJson(writer);
    if (CurrentHealth != MaxHealth) WritePropertyNameAndValue(writer, "Health", CurrentHealth);
    if (!IsRipe) WritePropertyNameAndValue(writer, "IsRipe", false);
}

void Resource::LoadFromJson(const JsonValue& json) {
    GameTimeComponent::LoadFromJson(json);
    CurrentHealth = std::max(0, AsValue(json, "Health", CurrentHealth));
    SetRipe(AsValue(json, "IsRipe", true));
    if (IsRipe) {
        Timer.Stop();
    } else {
        // The tick of depletion is not saved, so it is taken from the timer's last execution, or
        // from the present if the timer is not waiting.
        LastDepletedTick = Timer.IsWaitingForExecution() ? Timer.LastExecutionTick : GameTimeManager::CurrentTick;
    }
    MayBecomeUncultivated();
    UpdateSprite();
}

}  // namespace rz
