/*
 * Chooses the picture and animation of a spot from its ripeness, its growth and the work a walker
 * is doing on it. The setters and ticked frames lead to UpdateSprite, which does nothing while
 * offline or inactive, so OnOfflineFinished and OnEnable catch up afterwards.
 */
#include "economy/production/Resource.h"

#include <cstddef>

#include "core/clock/GameTimeManager.h"
#include "foundation/math/Arithmetic.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "ui/animation/AnimatorHelper.h"

namespace rz {
namespace {

constexpr std::string_view IDLE = "Idle";
constexpr std::string_view FREEZE = "Freeze";
constexpr std::string_view HARVESTED = "Harvested";

}  // namespace

Resource& Resource::Assemble(SceneObject& spot, bool isTree) {
    spot.AddComponent<SpriteRenderer>();
    spot.AddComponent<Animator>(isTree ? "Tree" : "Crop");
    spot.AddComponent<AnimatorHelper>();
    // Added last, because its OnCreate looks up the renderer and the animator helper.
    return spot.AddComponent<Resource>();
}

void Resource::OnEnable() {
    UpdateSprite();
}

void Resource::OnFrame() {
    if (GameTimeManager::Ticked) UpdateSprite();
}

void Resource::OnOfflineFinished() {
    UpdateSprite();
}

void Resource::SetInSeedingAnimation(bool inSeeding) {
    _InSeedingAnimation = inSeeding;
    UpdateSprite();
}

void Resource::SetInHarvestingAnimation(bool inHarvesting, float finishedIn) {
    _InHarvestingAnimation = inHarvesting;
    _HarvestingAnimationFinishedAt = GameTimeManager::CurrentSeconds() + finishedIn;
    UpdateSprite();
}

void Resource::SetHidden(bool hidden) {
    if (CachedSpriteRenderer) CachedSpriteRenderer->SetEnabled(!hidden);
}

void Resource::Animate(std::string_view key) {
    if (!cachedAnimatorHelper || (key == IDLE && lastAnimation == IDLE)) return;
    // A shake ends where the spot stands idle, so the redraws of the ticks meanwhile must not cut it short.
    const bool endsIdle = key == IDLE || key == HARVESTED;
    cachedAnimatorHelper->PlayAndDisable(key, /*disableAfter=*/endsIdle);
    // A harvest shake is recorded as idle, so the next Animate(IDLE) returns early and lets it
    // finish.
    lastAnimation = endsIdle ? IDLE : key;
}

void Resource::UpdateSprite() {
    if (GameTimeManager::IsOffline || !Object().IsActiveInTree() || Sprites.empty() || !CachedSpriteRenderer) return;
    // Keeps the ripe look even if the spot has already been emptied, and leaves the running
    // animation alone.
    if (_InHarvestingAnimation) {
        CachedSpriteRenderer->Sprite = Sprites.back();
    } else if (_InSeedingAnimation || IsUncultivated()) {
        CachedSpriteRenderer->Sprite = Sprites.front();
        Animate(FREEZE);
    } else {
        CachedSpriteRenderer->Sprite = IsRipe ? Sprites.back() : GrowthSprite();
        Animate(IDLE);
    }
}

const Sprite* Resource::GrowthSprite() const {
    // Leaves out the empty look at the front and the ripe one at the back. With 5 sprites the last
    // stage is 3, so a plant that does not seed itself shows sprite 2 at half growth. With fewer
    // than 3 sprites there is no growth stage, and the ripe look stands in.
    const int lastStage = static_cast<int>(Sprites.size()) - 2;
    if (lastStage < 1) return Sprites.back();
    // A plant that seeds itself grows out of its own stubble.
    const int firstStage = AutoSeed ? 0 : 1;
    return Sprites[static_cast<std::size_t>(Helper::LerpClamp(firstStage, lastStage, GrowthProgress()))];
}

}  // namespace rz
