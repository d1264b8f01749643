#pragma once

#include <utility>
#include <vector>

#include "core/entities/GameComponent.h"
#include "core/resources/EnumResource.h"
#include "economy/production/CellPadding.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Template.h"

namespace rz {

class FieldPanelHandler;
class GridField;
class JsonValue;
class JsonWriter;
class Resource;

/// A crop or tree field. Its plants are spots, child objects that are addressed by index and never go away.
class ResourceField final : public GameComponent {
public:
    /// Keeps a spot behind whatever else stands at the same height.
    static constexpr Vec2 SortingOffset{0.0f, 0.001f};

    /// One spot; see `Resource::Assemble`.
    Template ResourcePrefab;
    EnumResource ResourceType = EnumResource::None;
    /// How many spots the field of a new island has.
    int MinResourceSpotCount = 1;
    int MaxResourceSpotCount = 1;
    int ResourceSpotCountWhenBuilt = 1;
    CellPadding SpotPaddingPercentage;

    std::vector<Resource*> ResourceSpots;

    int ResourceSpotCount() const { return _SpotCount; }
    /// Kept by the spots, so that a look for a ripe one need not visit them all.
    int RipeSpotCount() const { return _RipeSpotCount; }
    /// Whether any spot grows this good, answered without a visit to the spots where they all grow the same.
    bool HasSpotOf(EnumResource good) const {
        return _SpotsShareGood ? _SpotCount > 0 && good == _SharedSpotGood : HasSpotOfMixed(good);
    }
    /// False where every spot grows another good. Every spot comes from the field's one `ResourcePrefab`, so every
    /// later spot will grow that good too.
    bool MayGrow(EnumResource good) const { return !_SpotsShareGood || _SpotCount == 0 || good == _SharedSpotGood; }
    /// False only after a seeder found no uncultivated spot here and none can have become uncultivated since.
    bool MayHaveUncultivatedSpot() const { return _MayHaveUncultivatedSpot; }
    void FoundNoUncultivatedSpot() { _MayHaveUncultivatedSpot = false; }
    /// The spots of a field that the player lays out.
    int BuiltSpotCount() const;
    int RandomSpotCount(bool randomize) const;
    void InitSpots(bool randomize);
    /// Adds a seedling, or on an island being generated a ripe plant, and returns it with its index.
    std::pair<Resource*, int> AddSpot();

    void PlayBuildAnimation();
    void UpdateFieldPanelLiveBinding(FieldPanelHandler& handler);

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
    bool HasState() const override { return true; }
    void ReadyInGrid(GridField* field) override;

private:
    friend class Resource;

    bool IsCrop() const;
    Vec2 CropOffset() const;
    Vec2 FindRoomyOffset() const;
    Resource& CreateSpot(Vec2 offset);
    void ReadySpotInGrid(Resource& spot);

    /// Where each spot stands, from the middle of the cell and without `SortingOffset`.
    std::vector<Vec2> SpotOffsets;
    bool HasSpotOfMixed(EnumResource good) const;

    // What the harvesters and seeders ask of every field in range, side by side in one line of memory. A spot's good
    // never changes once it is made.
    int _SpotCount = 0;
    int _RipeSpotCount = 0;
    EnumResource _SharedSpotGood = EnumResource::None;
    bool _SpotsShareGood = true;
    bool _MayHaveUncultivatedSpot = true;
};

}  // namespace rz
