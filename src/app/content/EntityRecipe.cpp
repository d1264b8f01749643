/*
 * Gathers the storage slots of an entity and later builds its scene object. Stores runs while the
 * record is read and fills Inputs or Outputs. Build then adds picture, indicator, storage and the
 * recorded steps, in that order, and last links the components to their data.
 */
#include "app/content/EntityRecipe.h"

#include <algorithm>

#include "core/content/GameEntityData.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/SpriteRenderer.h"
#include "ui/animation/AnimatorHelper.h"
#include "ui/indicators/IndicatorHandler.h"

namespace rz {
namespace {

constexpr int SMALLEST_SLOT = 10;
constexpr int CYCLES_IN_SLOT = 4;

/// "Visual" is the first child, because that is the one that fishing huts move towards the water.
SpriteRenderer& AddPicture(SceneObject& entity, const Sprite* picture) {
    auto& renderer = entity.AddChild("Visual").AddChild("Sprite").AddComponent<SpriteRenderer>(picture);
    entity.AddComponent<Animator>("Building").SetEnabled(false);
    entity.AddComponent<AnimatorHelper>();
    return renderer;
}

}  // namespace

void EntityRecipe::Stores(std::vector<StorageSlotTemplate>& side, ResourceItem perCycle) {
    if (EnumResourceExtensions::IsGlobal(perCycle.Resource)) return;
    // The first slot for a good wins, so a size given earlier for the same side stays as it is.
    if (std::ranges::count(side, perCycle.Resource, &StorageSlotTemplate::Type) > 0) return;
    // 3 per cycle give max(10, 3 * 4) = 12; 2 per cycle give only 8 and are raised to 10.
    side.push_back({perCycle.Resource, std::max(SMALLEST_SLOT, (perCycle * CYCLES_IN_SLOT).Amount)});
}

void EntityRecipe::Build(SceneObject& entity) const {
    SpriteRenderer* renderer = Data.IsBuilding() ? &AddPicture(entity, Data.HumanIcon) : nullptr;
    if (HasIndicator) IndicatorHandler::Assemble(entity);
    if (!Inputs.empty() || !Outputs.empty()) {
        auto& storage = entity.AddComponent<InternalStorage>();
        storage.InputResourceList = Inputs;
        storage.OutputResourceList = Outputs;
    }
    for (const Step& step : Steps) step(entity);

    // One component is enough to keep the picture in the player's chosen look.
    for (GameComponent* component : entity.FindAll<GameComponent>()) {
        // Keeps a pointer, so the record must outlive the entity. The loop runs after the steps
        // because it has to reach the components they add.
        component->GameEntityData = &Data;
        component->BuildingRenderer = std::exchange(renderer, nullptr);
    }
}

}  // namespace rz
