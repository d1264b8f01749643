#pragma once

#include <optional>
#include <vector>

#include "foundation/json/IJsonSerializableObject.h"

namespace rz {

class EnemyCamp;
class GridField;
class Island;

/// A part of an island's land. Until its camp is beaten its fields are locked, and until it is revealed they lie under
/// clouds.
class Sector final : public IJsonSerializableObject {
public:
    explicit Sector(rz::Island* island) : Island(island) {}

    rz::Island* const Island;
    /// Where the camp stands.
    GridField* Center = nullptr;
    std::vector<GridField*> Fields;
    /// Unique within the island.
    int ID = 0;
    std::vector<int> NeighbourIDs;
    bool IsConquered = true;
    bool IsRevealed = true;
    /// Working values of island generation; never saved.
    std::optional<int> SectorDistanceToBoss;
    std::optional<int> SectorDistanceToStart;

    void AddField(GridField* field);
    /// Links one way only.
    void AddNeighbour(const Sector* sector);
    [[nodiscard]] int FieldCount() const { return static_cast<int>(Fields.size()); }
    [[nodiscard]] std::vector<Sector*> Neighbours() const;

    /// Null once the sector is conquered.
    [[nodiscard]] EnemyCamp* Camp() const;
    /// A battle here is over and waits for the player.
    [[nodiscard]] bool HasWinNotification() const;
    [[nodiscard]] bool HasLostNotification() const;

    /// Unlocks the fields and reveals this sector and those next to it.
    void Conquer();
    void Reveal();
    /// Reveals the neighbours, and `recursive` further rings beyond them.
    void RevealNeighbours(int recursive = 0);
    void Lock();

    void WriteAsJson(JsonWriter& writer) const override;
    /// The island's fields must be loaded: naming a cell that it lacks fails the load.
    void LoadFromJson(const JsonValue& json) override;

private:
    /// Whether the finished battle here was won; nothing without one.
    [[nodiscard]] std::optional<bool> BattleOutcome() const;
};

}  // namespace rz
