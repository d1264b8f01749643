#pragma once

#include <functional>
#include <vector>

#include "app/content/ComponentRecipe.h"
#include "core/resources/InternalStorage.h"
#include "platform/scene/SceneObject.h"

namespace rz {

class GameEntityData;

/// Everything that goes into the scene object of one building, crop or tree.
class EntityRecipe {
public:
    using Step = std::function<void(SceneObject&)>;

    EntityRecipe(const GameEntityData& data, Color shirtColor) : Data(data), ShirtColor(shirtColor) {}

    const GameEntityData& Data;
    /// What its walkers wear unless a component says otherwise.
    Color ShirtColor;
    /// The slots of its own storage; without any it has none.
    std::vector<StorageSlotTemplate> Inputs;
    std::vector<StorageSlotTemplate> Outputs;
    /// Whether some component has a status to show above the building.
    bool HasIndicator = false;

    void Add(Step step) { Steps.push_back(std::move(step)); }

    template <class T>
    void Add(ComponentRecipe<T> component) {
        Add([component = std::move(component)](SceneObject& entity) { component.Apply(entity.AddComponent<T>()); });
    }

    /// Makes room for what one cycle takes or yields. Global goods need none.
    void Stores(std::vector<StorageSlotTemplate>& side, ResourceItem perCycle);

    void Build(SceneObject& entity) const;

private:
    std::vector<Step> Steps;
};

/// Reads the component tables of an entity's record.
void ReadComponents(FieldReader& entity, EntityRecipe& recipe);

}  // namespace rz
