#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/content/EnumRegion.h"
#include "core/content/EnumResearch.h"
#include "core/entities/GameEntity.h"
#include "core/resources/EnumResource.h"
#include "core/resources/InternalStorage.h"
#include "core/resources/ResourceStorage.h"
#include "economy/production/Resource.h"
#include "platform/base/Geometry.h"
#include "support/TestGame.h"
#include "ui/indicators/EnumIndicator.h"

namespace rz {

class DifficultySettings;
class GameComponent;
class GameEntityData;
class GridField;
class Island;

/// A game whose island is one bare meadow of 22 by 22 cells, with empty stores of plenty of room and no walkers.
class EconomyTest : public TestGame {
protected:
    void Begin(std::initializer_list<std::string> snippets = {});
    /// A second island, made active and prepared in the same way.
    static Island& AddIsland(EnumRegion region = EnumRegion::Normal);

    static const GameEntityData* Record(std::string_view identifier);
    static GridField* FieldAt(Vec2i cell) { return ActiveIsland().GetField(cell); }
    /// The record that stands on the cell, or the empty text.
    static std::string Standing(Vec2i cell);
    template <class T>
    static T& At(Vec2i cell) {
        return Required(FieldAt(cell)->TryGetComponent<T>(), "component");
    }
    template <class T>
    static T& Place(std::string_view identifier, Vec2i cell) {
        Build(identifier, cell);
        return At<T>(cell);
    }
    /// A crop or tree field whose one spot is ripe.
    static Resource& PlaceRipe(std::string_view identifier, Vec2i cell);
    static void Move(Vec2i from, Vec2i to) { FieldAt(to)->PlaceFrom(FieldAt(from)); }
    /// Opens the selection panel.
    static void Select(std::initializer_list<Vec2i> cells);

    /// In the global storage or the active island's.
    static int Stock(EnumResource resource);
    static void SetStock(EnumResource resource, int amount);
    static ResourceStorage& Inputs(Vec2i cell) { return At<InternalStorage>(cell).InputResources; }
    static ResourceStorage& Outputs(Vec2i cell) { return At<InternalStorage>(cell).OutputResources; }
    static std::optional<EnumIndicator> Indicator(const GameComponent& building);
    static std::string TextAt(std::string_view path) { return Node(path).LastStringValue.value_or("<none>"); }
    static bool FlagAt(std::string_view path) { return Node(path).LastBoolValue.value_or(false); }

    static void Learn(EnumResearch research);
    static DifficultySettings& Difficulty();
};

}  // namespace rz
