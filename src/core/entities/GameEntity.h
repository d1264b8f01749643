#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

#include "foundation/json/IJsonSerializableObject.h"
#include "platform/scene/SceneObject.h"

namespace rz {

class GameComponent;
class GameEntityData;
class Island;

/// One building, crop or tree on an island: its record, its cell and the scene object that carries its behaviours.
/// That object owns the entity too, so the two leave the world together and a `Handle` to either then reads as null.
class GameEntity final : public Component, public IJsonSerializableObject {
public:
    GameEntity() = default;
    GameEntity(const GameEntityData* data, Vec2i coordinate) : Data(data), Coordinate(coordinate) {}

    const GameEntityData* Data = nullptr;
    /// Made from the record's template.
    SceneObject* Instance = nullptr;
    Vec2i Coordinate;

    [[nodiscard]] Vec2 Position() const;
    void PlayBuildAnimation();
    /// Takes the behaviours off the grid at once. Demolition goes through `GridField::Clear`, which calls this.
    void Destroy();

    /// The behaviours, in the order in which they stand on the scene object.
    [[nodiscard]] const std::vector<GameComponent*>& Components() const { return _Components; }

    /// The component that is a `T` or derives from it; null without one.
    template <class T>
    [[nodiscard]] T* TryGetComponent() const {
        for (const auto& [type, component] : CachedComponents) {
            if (type == &typeid(T)) return static_cast<T*>(component);
        }
        T* component = Instance->Find<T>();
        CachedComponents.emplace_back(&typeid(T), component);
        return component;
    }

    template <class T>
    [[nodiscard]] bool HasComponent() const {
        return TryGetComponent<T>() != nullptr;
    }

    void WriteAsJson(JsonWriter& writer) const override;
    /// Reads the record and the cell. `Data` is null afterwards if the record no longer exists.
    void LoadFromJson(const JsonValue& json) override;
    /// Places a saved entity on the island and restores its behaviours. One whose record is gone is dropped.
    static void LoadFromJsonAndInstantiateWithComponents(const JsonValue& json, Island* island);

protected:
    void OnCreate() override;

private:
    std::vector<GameComponent*> _Components;
    mutable std::vector<std::pair<const std::type_info*, Component*>> CachedComponents;
};

}  // namespace rz
