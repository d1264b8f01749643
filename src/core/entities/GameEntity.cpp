/*
 * Represents a placed entity and carries it to and from a save. Writing stores the record's
 * identifier, the cell and the states of those components that have any. Loading reads identifier
 * and cell into a temporary entity, lets the island instantiate it and only then restores the
 * states, because the components do not exist earlier.
 */
#include "core/entities/GameEntity.h"

#include <algorithm>

#include "core/entities/GameComponent.h"
#include "core/entities/GameEntityPrefabManager.h"
#include "core/islands/Island.h"
#include "economy/production/ResourceField.h"
#include "foundation/json/JsonExtensions.h"
#include "ui/animation/AnimatorHelper.h"
#include "world/map/MapManager.h"

namespace rz {

void GameEntity::OnCreate() {
    _Components = Object().FindAll<GameComponent>();
}

Vec2 GameEntity::Position() const {
    return MapManager::Instance()->CoordinateToWorld(Coordinate);
}

void GameEntity::PlayBuildAnimation() {
    if (Data->IsBuilding()) {
        // The helper removes itself once it has played, so it is not cached.
        if (auto* animator = Instance->Find<AnimatorHelper>()) animator->PlayAndRemove("Build");
    } else if (auto* crop = TryGetComponent<ResourceField>()) {
        crop->PlayBuildAnimation();
    }
}

void GameEntity::Destroy() {
    Instance->Destroy();
}

void GameEntity::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "id", Data->Identifier);
    WritePropertyNameAndValue(writer, "xy", Coordinate);
    // Without any state the "components" key is left out, and loading stops early when it is
    // missing.
    if (std::ranges::none_of(_Components, &GameComponent::HasState)) return;

    writer.WritePropertyName("components");
    writer.WriteStartObject();
    for (const GameComponent* component : _Components) {
        if (component->HasState()) component->WriteComponentState(writer);
    }
    writer.WriteEndObject();
}

void GameEntity::LoadFromJson(const JsonValue& json) {
    // Older saves spell both keys out.
    const std::string identifier = AsValue(json, json.Has("prefab_identifier") ? "prefab_identifier" : "id", "");
    Data = GameEntityPrefabManager::Instance()->GetGameEntityData(identifier);
    Coordinate = AsVector2Int(json, json.Has("grid_coordinate") ? "grid_coordinate" : "xy");
}

void GameEntity::LoadFromJsonAndInstantiateWithComponents(const JsonValue& json, Island* island) {
    auto saved = std::make_unique<GameEntity>();
    saved->LoadFromJson(json);
    // Leaves before the island is touched; the temporary entity is freed with its pointer.
    if (!saved->Data) return;

    const GameEntity* entity = island->InstantiateGameEntity(std::move(saved));
    if (!json.Has("components")) return;

    const JsonValue& states = AsObject(json, "components");
    // Sorts a copy, so the entity's own order stays. Equal orders keep their sequence: components
    // with 1, 0 and 0 load as second, third, first.
    std::vector<GameComponent*> components = entity->Components();
    std::ranges::stable_sort(components, {}, &GameComponent::LoadOrder);
    for (GameComponent* component : components) component->DeserializeComponentState(states);
}

}  // namespace rz
